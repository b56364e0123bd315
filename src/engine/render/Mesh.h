#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>

#include "engine/core/Aabb.h"

namespace rn {

struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
    glm::u8vec4 color{255, 255, 255, 255};  // multiplies the material colour
};

// Triangles grouped in sub-meshes; a renderer draws sub-mesh i with its material i. Triangles
// wind clockwise seen from their front. Immutable once made, so renderers share it freely; keep
// meshes in shared_ptr (the GPU copy lives as long as the last owner).
class Mesh : public std::enable_shared_from_this<Mesh> {
public:
    struct SubMesh {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    // Index lists must hold whole triangles of existing vertices; a list that does not is dropped
    // with an error line, so a faulty builder shows as a missing part rather than garbage.
    Mesh(std::string name, std::vector<MeshVertex> vertices,
         const std::vector<std::vector<std::uint32_t>>& subMeshes);
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const std::string& name() const { return name_; }
    std::uint64_t id() const { return id_; }
    const std::vector<MeshVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<SubMesh>& subMeshes() const { return subMeshes_; }
    std::size_t subMeshCount() const { return subMeshes_.size(); }
    const Aabb& bounds() const { return bounds_; }

private:
    std::string name_;
    std::uint64_t id_;
    std::vector<MeshVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<SubMesh> subMeshes_;
    Aabb bounds_;
};

}  // namespace rn
