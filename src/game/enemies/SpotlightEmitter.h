#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"

namespace rn {
class GameObject;
}

// A lamp that lays its circle of light on the ground straight below it, each time it is switched on.
class SpotlightEmitter : public rn::Component {
public:
    rn::Ref<rn::GameObject> lightCircle;
    std::uint32_t groundLayer = rn::kAllLayers;
    rn::Ray ray;

protected:
    void OnEnable() override;
};
