#pragma once

#include "engine/ui/Rect.h"

namespace rn::test {

// The screens the interface must fit.
struct ScreenCase {
    const char* what;
    int width;
    int height;
};

inline constexpr ScreenCase kScreens[] = {
    {"16:9 desktop", 1920, 1080},
    {"small 16:9 window", 1280, 720},
    {"4:3 monitor", 1024, 768},
    {"21:9 monitor", 2560, 1080},
    {"phone held sideways", 2340, 1080},
    {"phone held upright", 1080, 2340},
};

// Half a pixel of slack for rounding.
inline bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float kSlack = 0.5f;
    return inner.xMin() >= outer.xMin() - kSlack && inner.yMin() >= outer.yMin() - kSlack &&
           inner.xMax() <= outer.xMax() + kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

inline bool Overlap(const Rect& a, const Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

}  // namespace rn::test
