#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace rn {
class RectTransform;
}

// The interface draws no clipping, so a list scrolled past its window would show over the rest of
// the menu and take its clicks. On the window: every entry of the content that carries a canvas of
// its own is switched off once it reaches further out of the window than the covers above and
// below it hide.
class ViewportCulling : public rn::Component {
public:
    // Set with the scene.
    rn::Ref<rn::RectTransform> content;
    float coverAbove = 0.0f;  // units of the window's edge that opaque pieces lie over
    float coverBelow = 0.0f;

protected:
    void LateUpdate() override;
};
