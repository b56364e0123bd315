#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/UiBatch.h"

namespace rn {

class FrameRenderer;

// Draws the canvases in the renderer's interface pass, after the 3D scene: screen canvases in
// pixels over everything, world-space ones through the main camera (over the scene, so alert
// meters stay visible behind walls).
class UiRenderer {
public:
    // Hooks Draw into the renderer's interface pass; this must outlive the renderer's use of it.
    void Attach(FrameRenderer& renderer);
    void Draw(FrameRenderer& renderer);

    const UiBatch& batch() const { return batch_; }

private:
    void DrawMesh(FrameRenderer& renderer, const UiMesh& mesh, const glm::mat4& viewProjection);

    UiBatch batch_;
    std::vector<std::uint32_t> sectionIndices_;
};

}  // namespace rn
