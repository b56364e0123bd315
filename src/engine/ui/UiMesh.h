#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/UnlitGeometry.h"

namespace rn {

class Texture;

// One layout for everything drawn unlit; graphics write z = 0 in their own space.
using UiVertex = UnlitVertex;

// Triangles of UI graphics, cut into sections that each sample one texture (none: plain
// colour). Graphics fill it
// in their own space; the batch moves it to the screen.
class UiMesh {
public:
    struct Section {
        const Texture* texture;
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
    };

    void UseTexture(const Texture* texture);
    void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c);
    // Corners in order around the quad.
    void AddQuad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d);
    // Appends another mesh with its positions mapped by `toWorld`.
    void Append(const UiMesh& other, const glm::mat4& toWorld);
    void Clear();

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<Section>& sections() const { return sections_; }

private:
    std::uint32_t AddVertex(const UiVertex& vertex);
    void AddIndex(std::uint32_t index);

    const Texture* current_ = nullptr;
    std::vector<UiVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Section> sections_;
};

}  // namespace rn
