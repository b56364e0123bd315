#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/frame/EventConnections.h"

namespace rn {
class Image;
}

// The ninja's unseen icon: shown while no guard sees the ninja.
class PlayerUI : public rn::Component {
public:
    rn::Ref<rn::Image> icon;

    void ShowInvisibleIcon(bool detected);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    EventConnections subscriptions_;
};
