#include "engine/ui/UiRaycast.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace rn {

std::vector<UiRaycastResult> RaycastAll(glm::vec2 screenPoint) {
    std::vector<UiRaycastResult> hits;
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        if (canvas->renderMode() != RenderMode::ScreenSpaceOverlay) {
            continue;
        }
        for (Graphic* graphic : canvas->GraphicsInDrawOrder()) {
            if (graphic->raycastTarget() && graphic->rectTransform().ContainsScreenPoint(screenPoint)) {
                hits.push_back({&graphic->gameObject(), graphic});
            }
        }
    }
    return {hits.rbegin(), hits.rend()};
}

}  // namespace rn
