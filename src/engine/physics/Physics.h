#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace rn {

class Collider;

// Queries against the enabled colliders where their transforms are now (no step needed).
// Triggers are reported like solid colliders. A ray enters shapes only: it does not report a
// solid it starts inside of, nor a surface it starts on.
class Physics {
public:
    static constexpr float kNoLimit = std::numeric_limits<float>::infinity();

    // The nearest hit within maxDistance on the layers of the mask.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kNoLimit,
                        std::uint32_t layerMask = kAllLayers);
    // One hit per collider the ray enters, nearest first. The filling form reuses the caller's storage.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kNoLimit,
                                              std::uint32_t layerMask = kAllLayers);
    static void RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance = kNoLimit,
                           std::uint32_t layerMask = kAllLayers);
    // Colliders that touch or lie inside the ball.
    static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                                std::uint32_t layerMask = kAllLayers);
    static void OverlapSphere(const glm::vec3& center, float radius, std::vector<Collider*>& results,
                              std::uint32_t layerMask = kAllLayers);
    // Collider::ClosestPoint, for code that reads better this way round.
    static glm::vec3 ClosestPoint(const Collider& collider, const glm::vec3& point);
};

}  // namespace rn
