#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Object.h"
#include "engine/physics/RaycastHit.h"

// The ninja's ground probe: a ray straight down from a point near it keeps playerOnSurface and
// says when the ground under that point comes or goes.
class CheckSurfaceBoundary : public rn::Component {
public:
    // Set with the ninja's template.
    rn::Ref<rn::GameObject> point;  // where the probe is cast from
    std::uint32_t ground = 0;
    float rayLength = 10.0f;

    rn::Ray ray;
    rn::RaycastHit hit;  // read only right after the cast that filled it

protected:
    void Update() override;
};
