/*
 * Rebuilds the UI batch on each Draw and submits it section by section. World-space canvases go
 * first through the main camera, then screen canvases through a pixel projection, so the latter
 * land on top. Attach makes the renderer call Draw in its UI pass.
 */
#include "engine/ui/UiRenderer.h"

#include <algorithm>
#include <span>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"

namespace rn {
namespace {

// Screen canvases turned about x or y reach out of the screen plane; keep them unclipped.
constexpr float kDepthRange = 100000.0f;

}  // namespace

void UiRenderer::Attach(FrameRenderer& renderer) {
    renderer.SetUiPass([this](FrameRenderer& pass) { Draw(pass); });
}

void UiRenderer::Draw(FrameRenderer& renderer) {
    batch_.Build();
    // With no main camera the world canvases are skipped, but the overlay is still drawn.
    if (const Camera* camera = Camera::main(); camera && !batch_.world.indices().empty()) {
        DrawMesh(renderer, batch_.world, camera->View().ViewProjection());
    }
    const glm::mat4 pixels = glm::ortho(0.0f, static_cast<float>(renderer.width()), 0.0f,
                                        static_cast<float>(renderer.height()), -kDepthRange, kDepthRange);
    DrawMesh(renderer, batch_.overlay, pixels);
}

void UiRenderer::DrawMesh(FrameRenderer& renderer, const UiMesh& mesh, const glm::mat4& viewProjection) {
    const std::span<const UiVertex> vertices(mesh.vertices());
    const std::span<const std::uint32_t> indices(mesh.indices());
    for (const UiMesh::Section& section : mesh.sections()) {
        // Each draw uploads only the vertices its section uses.
        const auto used = indices.subspan(section.firstIndex, section.indexCount);
        // The range is not empty, since UiMesh opens a section only to add an index to it. Indices
        // 8, 9, 10, 8, 10, 11 send vertices 8 to 11 and are rebased to 0, 1, 2, 0, 2, 3.
        const auto [low, high] = std::minmax_element(used.begin(), used.end());
        sectionIndices_.assign(used.begin(), used.end());
        for (std::uint32_t& index : sectionIndices_) {
            index -= *low;
        }
        renderer.DrawUnlit(vertices.subspan(*low, *high - *low + 1), sectionIndices_, section.texture,
                           viewProjection, BlendMode::Alpha);
    }
}

}  // namespace rn
