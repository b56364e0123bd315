#include "engine/ui/UiRaycast.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace rn {
namespace {

bool Contains(const CanvasElement& element, glm::vec2 screenPoint) {
    const auto local = ScreenPointOnPlane(glm::inverse(element.toWorld), screenPoint);
    return local && element.context.rect.Contains(*local);
}

}  // namespace

std::vector<UiRaycastResult> RaycastAll(glm::vec2 screenPoint) {
    std::vector<UiRaycastResult> hits;
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        if (canvas->renderMode() != RenderMode::ScreenSpaceOverlay) {
            continue;
        }
        for (const CanvasElement& element : canvas->LayOut()) {
            if (element.graphic->raycastTarget() && Contains(element, screenPoint)) {
                hits.push_back({&element.graphic->gameObject(), element.graphic});
            }
        }
    }
    return {hits.rbegin(), hits.rend()};
}

}  // namespace rn
