/*
 * Walks the list once with a running x and y, writing each rectangle's anchored position and
 * lowering y whenever a row is full.
 */
#include "game/menu/IconLayout.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float kColumnStep = 100.0f;

}  // namespace

void IconLayout::ArrangeIconsInEditor() {
    if (iconsPerRow <= 0) {
        rn::LogError("IconLayout: iconsPerRow must be positive, not " + std::to_string(iconsPerRow));
        return;
    }
    float x = startingPosition.x;
    float y = startingPosition.y;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        rn::RectTransform* icon = icons[i].Get();
        if (!icon) {
            continue;
        }
        icon->SetAnchoredPosition({x, y});
        // With three per row, indexes 2 and 5 close a row, and the drop to the next one uses the
        // height of that last icon.
        if ((i + 1) % static_cast<std::size_t>(iconsPerRow) != 0) {
            x += horizontalSpacing + kColumnStep;
        } else {
            x = startingPosition.x;
            y -= icon->rect().height + verticalSpacing;
        }
    }
}
