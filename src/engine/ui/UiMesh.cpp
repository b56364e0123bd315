/*
 * Collects triangles as shared vertices and indices, with the indices cut into runs of one
 * texture. UseTexture merely records the texture; AddIndex opens a section when it differs from
 * the last one's. Triangles thus keep the order they were added in, and neighbours with the same
 * texture share a section.
 */
#include "engine/ui/UiMesh.h"

namespace rn {

void UiMesh::UseTexture(const Texture* texture) {
    current_ = texture;
}

std::uint32_t UiMesh::AddVertex(const UiVertex& vertex) {
    vertices_.push_back(vertex);
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void UiMesh::AddIndex(std::uint32_t index) {
    if (sections_.empty() || sections_.back().texture != current_) {
        sections_.push_back({current_, static_cast<std::uint32_t>(indices_.size()), 0});
    }
    indices_.push_back(index);
    ++sections_.back().indexCount;
}

void UiMesh::AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
    const std::uint32_t first = AddVertex(a);
    AddVertex(b);
    AddVertex(c);
    for (std::uint32_t i = 0; i < 3; ++i) {
        AddIndex(first + i);
    }
}

void UiMesh::AddQuad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d) {
    const std::uint32_t first = AddVertex(a);
    AddVertex(b);
    AddVertex(c);
    AddVertex(d);
    for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) {
        AddIndex(first + corner);
    }
}

void UiMesh::Append(const UiMesh& other, const glm::mat4& toWorld) {
    // Taken before the copy, as the other mesh's indices count from its own first vertex: with 4
    // vertices already here, its index 2 becomes 6.
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    for (UiVertex vertex : other.vertices_) {
        vertex.position = glm::vec3(toWorld * glm::vec4(vertex.position, 1.0f));
        vertices_.push_back(vertex);
    }
    for (const Section& section : other.sections_) {
        UseTexture(section.texture);
        for (std::uint32_t i = 0; i < section.indexCount; ++i) {
            AddIndex(base + other.indices_[section.firstIndex + i]);
        }
    }
}

void UiMesh::Clear() {
    // Without this, a graphic that sets no texture would inherit the previous one's.
    current_ = nullptr;
    vertices_.clear();
    indices_.clear();
    sections_.clear();
}

}  // namespace rn
