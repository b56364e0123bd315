/*
 * Merges the graphics of the root canvases, in draw order, into an overlay and a world mesh,
 * building each in a scratch mesh before Append maps it by its matrix.
 */
#include "engine/ui/UiBatch.h"

#include "engine/ui/Graphic.h"

namespace rn {

void UiBatch::Build() {
    overlay.Clear();
    world.Clear();
    Canvas::RootCanvasesInDrawOrder(roots_);
    for (Canvas* canvas : roots_) {
        UiMesh& target = canvas->renderMode() == RenderMode::WorldSpace ? world : overlay;
        canvas->LayOut(elements_);
        for (const CanvasElement& element : elements_) {
            piece_.Clear();
            element.graphic->BuildMesh(piece_, element.context);
            target.Append(piece_, element.toWorld);
        }
    }
}

}  // namespace rn
