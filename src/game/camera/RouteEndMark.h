#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace rn {
class SpriteRenderer;
}  // namespace rn
class PlayerController;

// A ring on the ground where the aimed dash stops (the route's last point, which the line does not
// draw once the ricochets run out) or where the aimed kunai lands, in the aim line's colour; shown
// only while the line is.
class RouteEndMark : public rn::Component {
public:
    rn::Ref<PlayerController> player;
    rn::Ref<rn::SpriteRenderer> mark;

protected:
    void LateUpdate() override;
};
