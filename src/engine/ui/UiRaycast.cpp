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

// Calls `hit` for every raycast-target graphic under the point, bottom first. The lists are kept
// from call to call: the pointer is tested every frame, and that must not allocate while nothing
// changes. Not re-entrant (nothing it calls casts again).
template <class Hit>
void ForEachHit(glm::vec2 screenPoint, Hit hit) {
    static std::vector<Canvas*> roots;
    static std::vector<CanvasElement> elements;
    Canvas::RootCanvasesInDrawOrder(roots);
    for (Canvas* canvas : roots) {
        if (canvas->renderMode() != RenderMode::ScreenSpaceOverlay) {
            continue;
        }
        canvas->LayOut(elements);
        for (const CanvasElement& element : elements) {
            if (element.graphic->raycastTarget() && Contains(element, screenPoint)) {
                hit(UiRaycastResult{&element.graphic->gameObject(), element.graphic});
            }
        }
    }
}

}  // namespace

std::vector<UiRaycastResult> RaycastAll(glm::vec2 screenPoint) {
    std::vector<UiRaycastResult> hits;
    ForEachHit(screenPoint, [&hits](const UiRaycastResult& result) { hits.push_back(result); });
    return {hits.rbegin(), hits.rend()};
}

std::optional<UiRaycastResult> RaycastTopmost(glm::vec2 screenPoint) {
    std::optional<UiRaycastResult> topmost;
    ForEachHit(screenPoint, [&topmost](const UiRaycastResult& result) { topmost = result; });
    return topmost;
}

}  // namespace rn
