/*
 * Joins the per-sub-mesh index lists into one index buffer, noting where each list starts and how
 * long it is, then fits a box around the vertices.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/render/ResourceId.h"

namespace rn {

Mesh::Mesh(std::string name, std::vector<MeshVertex> vertices,
           const std::vector<std::vector<std::uint32_t>>& subMeshes)
    : name_(std::move(name)), id_(NextResourceId()), vertices_(std::move(vertices)) {
    for (std::size_t i = 0; i < subMeshes.size(); ++i) {
        const auto& list = subMeshes[i];
        SubMesh subMesh{static_cast<std::uint32_t>(indices_.size()), 0};
        const bool inRange = std::all_of(list.begin(), list.end(),
                                         [&](std::uint32_t index) { return index < vertices_.size(); });
        if (list.size() % 3 != 0 || !inRange) {
            LogError("mesh '" + name_ + "': sub-mesh " + std::to_string(i) +
                     " has a broken index list and is left empty");
        } else {
            indices_.insert(indices_.end(), list.begin(), list.end());
            subMesh.indexCount = static_cast<std::uint32_t>(list.size());
        }
        // Pushed even when the list was refused, so sub-mesh i keeps its number and still meets
        // material i.
        subMeshes_.push_back(subMesh);
    }
    if (!vertices_.empty()) {
        glm::vec3 low(std::numeric_limits<float>::max());
        // lowest() is the most negative float; min() would be the smallest positive one and give a
        // wrong top for meshes lying wholly below zero.
        glm::vec3 high(std::numeric_limits<float>::lowest());
        for (const MeshVertex& vertex : vertices_) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
        bounds_ = Aabb::FromMinMax(low, high);
    }
}

}  // namespace rn
