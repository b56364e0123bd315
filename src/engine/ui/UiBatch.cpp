#include "engine/ui/UiBatch.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace rn {

void UiBatch::Build() {
    overlay.Clear();
    world.Clear();
    UiMesh local;
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        UiMesh& target = canvas->renderMode() == RenderMode::WorldSpace ? world : overlay;
        for (const CanvasElement& element : canvas->LayOut()) {
            local.Clear();
            element.graphic->BuildMesh(local, element.context);
            target.Append(local, element.toWorld);
        }
    }
}

}  // namespace rn
