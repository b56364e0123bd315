/*
 * Places a shared mesh in the world by its object's transform and queues one draw per sub-mesh
 * that has both a material and indices.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"

namespace rn {

Aabb MeshRendererBase::bounds() const {
    if (!mesh_) {
        // Without a mesh the box shrinks to a point at the object's position.
        return {transform().position(), glm::vec3(0.0f)};
    }
    return mesh_->bounds().Transformed(transform().localToWorldMatrix());
}

void MeshRendererBase::Collect(DrawList& draws) const {
    if (!mesh_) {
        return;
    }
    const glm::mat4 model = transform().localToWorldMatrix();
    // The centre is the whole mesh's, so all its sub-meshes are queued with the same one.
    const glm::vec3 center = mesh_->bounds().Transformed(model).center;
    for (std::size_t i = 0; i < mesh_->subMeshCount(); ++i) {
        if (const Material* material = SlotMaterial(i); material && mesh_->subMeshes()[i].indexCount > 0) {
            draws.AddMesh(*mesh_, static_cast<std::uint32_t>(i), *material, model, center, sortingOrder());
        }
    }
}

}  // namespace rn
