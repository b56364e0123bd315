/*
 * Gives layout tests a table of screen sizes, two rectangle predicates and a walk over the root
 * canvases that measures each laid-out text against its own rectangle. Containment and text size
 * allow half a unit of excess, while overlap has no tolerance.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace rn::test {

// The screens the interface must fit.
struct ScreenCase {
    const char* what;
    int width;
    int height;
};

inline constexpr ScreenCase kScreens[] = {
    {"16:9 desktop", 1920, 1080}, {"small 16:9 window", 1280, 720},    {"4:3 monitor", 1024, 768},
    {"21:9 monitor", 2560, 1080}, {"phone held sideways", 2340, 1080}, {"phone held upright", 1080, 2340},
};

// Half a pixel of slack for rounding.
inline bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 0.5f;
    return inner.xMin() >= outer.xMin() - kSlack && inner.yMin() >= outer.yMin() - kSlack &&
           inner.xMax() <= outer.xMax() + kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

// Strict comparisons let neighbours share an edge: spans 0 to 10 and 10 to 20 do not overlap.
inline bool Overlap(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// Every label under a shown canvas holds its text: nothing runs past its box.
inline void ExpectTextsFit() {
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        for (const CanvasElement& element : canvas->LayOut()) {
            auto* text = dynamic_cast<Text*>(element.graphic);
            // Word-wrapped labels are left out altogether, so their height is not checked either.
            if (!text || text->text().empty() || text->wordWrap()) {
                continue;
            }
            const Rect box = text->GetComponent<RectTransform>()->rect();
            const glm::vec2 block = text->Layout().size;
            // EXPECT rather than ASSERT, so one run reports all labels that are too big.
            EXPECT_LE(block.x, box.width + 0.5f) << '"' << text->text() << "\" is too long for its label";
            EXPECT_LE(block.y, box.height + 0.5f) << '"' << text->text() << "\" is too tall for its label";
        }
    }
}

}  // namespace rn::test
