#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "game/frame/EventConnections.h"

// Measures the full x and z size of a collider each time the ninja is placed, and announces it.
class Bounds : public rn::Component {
public:
    rn::Ref<rn::Collider> col;
    float maxX = 0.0f;
    float maxZ = 0.0f;

    void SetUpBounds();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    EventConnections subscriptions_;
};
