#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/CameraView.h"
#include "engine/render/UnlitGeometry.h"

namespace rn {

class Material;
class Mesh;
class Texture;

// Per-instance data of an instanced mesh draw.
struct MeshInstance {
    glm::mat4 model;
    glm::vec3 normalMatrix[3];  // columns of the inverse transpose, for non-uniform scales
};

// One draw call: either instances of one sub-mesh with one material, or a stretch of the merged
// unlit geometry (mesh is null) with one material and one texture.
struct DrawBatch {
    const Material* material = nullptr;
    const Texture* texture = nullptr;  // what it samples; null draws the plain colour
    const Mesh* mesh = nullptr;
    std::uint32_t subMesh = 0;
    std::uint32_t first = 0;  // first instance, or first index of the merged unlit geometry
    std::uint32_t count = 0;  // instances, or indices
};

// What one camera draws this frame. Renderers add to it; Finish sorts and batches: opaque draws
// grouped by material and mesh so repeats become one instanced call, transparent ones back to
// front (lower sorting order first) with neighbours that share material and texture merged.
// Buffers are reused from frame to frame.
class DrawList {
public:
    void Begin(const CameraView& view);
    const CameraView& view() const { return view_; }
    // The camera's axes in the world, for billboards.
    glm::vec3 cameraRight() const { return right_; }
    glm::vec3 cameraUp() const { return up_; }

    void AddMesh(const Mesh& mesh, std::uint32_t subMesh, const Material& material, const glm::mat4& model,
                 const glm::vec3& sortPoint, int sortingOrder);
    // Starts an unlit item; what the caller appends to the returned geometry (until the next Add)
    // belongs to it. `texture` overrides the material's own (a sprite's picture).
    UnlitGeometry& AddUnlit(const Material& material, const Texture* texture, const glm::vec3& sortPoint,
                            int sortingOrder);

    void Finish();

    const std::vector<DrawBatch>& opaqueBatches() const { return opaqueBatches_; }
    const std::vector<DrawBatch>& transparentBatches() const { return transparentBatches_; }
    const std::vector<MeshInstance>& instances() const { return instances_; }
    const UnlitGeometry& unlitGeometry() const { return merged_; }

private:
    struct MeshItem {
        const Mesh* mesh;
        std::uint32_t subMesh;
        const Material* material;
        glm::mat4 model;
    };
    struct UnlitItem {
        const Material* material;
        const Texture* texture;
        std::uint32_t firstVertex, firstIndex;
        std::uint32_t endVertex, endIndex;
    };
    struct TransparentEntry {
        int sortingOrder;
        float depth;
        std::uint32_t serial;
        bool unlit;
        std::uint32_t item;
    };

    float DepthOf(const glm::vec3& point) const;
    void CloseLastUnlit();
    void AppendInstanced(std::vector<DrawBatch>& batches, const MeshItem& item);
    void AppendUnlit(const UnlitItem& item);

    CameraView view_;
    glm::vec3 forward_{0, 0, 1}, right_{1, 0, 0}, up_{0, 1, 0};
    std::vector<MeshItem> meshItems_;
    std::vector<std::uint32_t> opaqueOrder_;
    std::vector<UnlitItem> unlitItems_;
    std::vector<TransparentEntry> transparent_;
    UnlitGeometry staging_;
    UnlitGeometry merged_;
    std::vector<MeshInstance> instances_;
    std::vector<DrawBatch> opaqueBatches_;
    std::vector<DrawBatch> transparentBatches_;
};

}  // namespace rn
