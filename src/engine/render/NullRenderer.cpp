/*
 * Writes its fixed size to the shared Screen values when constructed and on each Render.
 */
#include "engine/render/NullRenderer.h"

#include "engine/render/Screen.h"

namespace rn {

NullRenderer::NullRenderer(int width, int height) : width_(width), height_(height) {
    Render();
}

void NullRenderer::Render() {
    Screen::width = width_;
    Screen::height = height_;
}

}  // namespace rn
