#pragma once

#include <cstdint>

#include "engine/nav/NavBuildInput.h"

namespace rn {

class GameObject;

// The geometry a surface builds from: colliders under `root` (itself included) on a layer of
// `walkableLayerMask` are ground, every other solid collider is an obstacle. Triggers, inactive
// objects, disabled colliders and the agents' own bodies (which would carve holes where they
// stand) are left out.
NavBuildInput CollectNavGeometry(const GameObject& root, std::uint32_t walkableLayerMask);

}  // namespace rn
