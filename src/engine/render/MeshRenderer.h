#pragma once

#include <memory>

#include "engine/render/Renderer.h"

namespace rn {

class Mesh;

// Draws a mesh at its object's transform: sub-mesh i with material slot i. Sub-meshes without a
// material are not drawn.
class MeshRendererBase : public Renderer {
public:
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

    Aabb bounds() const override;
    void Collect(DrawList& draws) const override;

private:
    std::shared_ptr<Mesh> mesh_;
};

class MeshRenderer final : public MeshRendererBase {};

// Stands in for a skinned character mesh: the same material slots (slot 1 of a character is its
// face), drawn rigidly; characters move their parts through child transforms.
class SkinnedMeshRenderer final : public MeshRendererBase {};

}  // namespace rn
