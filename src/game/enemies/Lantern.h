#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/frame/EnvironmentTipe.h"
#include "game/frame/EventConnections.h"

namespace rn {
class GameObject;
}

// A lantern that is lit on night levels and dark by day.
class Lantern : public rn::Component {
public:
    rn::Ref<rn::GameObject> lightObj;

    void LightControll(EnvironmentTipe environment);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    EventConnections subscriptions_;
};
