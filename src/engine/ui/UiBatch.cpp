#include "engine/ui/UiBatch.h"

#include "engine/core/Transform.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace rn {

void UiBatch::Build() {
    overlay.Clear();
    world.Clear();
    UiMesh local;
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        UiMesh& target = canvas->renderMode() == RenderMode::WorldSpace ? world : overlay;
        for (Graphic* graphic : canvas->GraphicsInDrawOrder()) {
            graphic->rectTransform().SyncWithAncestors();
            local.Clear();
            graphic->BuildMesh(local);
            target.Append(local, graphic->transform().localToWorldMatrix());
        }
    }
}

}  // namespace rn
