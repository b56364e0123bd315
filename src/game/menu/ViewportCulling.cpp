#include "game/menu/ViewportCulling.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void ViewportCulling::LateUpdate() {
    rn::RectTransform* window = GetComponent<rn::RectTransform>();
    rn::RectTransform* list = content.Get();
    if (!window || !list) {
        return;
    }
    window->SyncWithAncestors();
    const rn::Rect shown = window->WorldRect();
    const float pixelsPerUnit = shown.height / std::max(window->rect().height, 1.0f);
    const float top = shown.yMax() + coverAbove * pixelsPerUnit;
    const float bottom = shown.yMin() - coverBelow * pixelsPerUnit;
    for (rn::Transform* child : list->transform().children()) {
        rn::Canvas* entryCanvas = child->gameObject().GetComponent<rn::Canvas>();
        rn::RectTransform* entry = child->gameObject().GetComponent<rn::RectTransform>();
        if (!entryCanvas || !entry) {
            continue;
        }
        // By the entry's own rectangle, not as it is drawn: a button that grows under the pointer
        // must not be switched off by growing, and then grow again once the pointer has left it.
        entry->SyncWithAncestors();
        const float pivot = entry->transform().position().y;
        const rn::Rect own = entry->rect();
        const bool inside =
            pivot + own.yMin() * pixelsPerUnit >= bottom && pivot + own.yMax() * pixelsPerUnit <= top;
        if (entryCanvas->enabled() != inside) {
            entryCanvas->SetEnabled(inside);
        }
    }
}
