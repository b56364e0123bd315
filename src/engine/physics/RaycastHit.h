#pragma once

#include <glm/glm.hpp>

namespace rn {

class Collider;

// Where a ray met a collider. `distance` is measured along the ray's unit direction.
struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // unit, facing the side the ray came from
    float distance = 0.0f;
    Collider* collider = nullptr;
};

}  // namespace rn
