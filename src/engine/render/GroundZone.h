#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Registry.h"

namespace rn {

// A sphere round its object's position, marked on every surface whose shader takes zones
// ("Standard/Ground"): a surface point is inside the mark when the camera's line of sight to it
// passes through the sphere, so the mark covers just the spots a ray from the camera through the
// screen would find the sphere on. The mark is a tinted fill inside a stronger rim.
class GroundZone : public RegisteredComponent<GroundZone> {
public:
    // The most zones a frame marks; later ones are left out.
    static constexpr int kMaxZones = 8;

    // Enabled zones on active objects, in the order they were enabled.
    static const std::vector<GroundZone*>& activeZones();

    // Whether the sight line from `eye` through `point` (and on past it) comes within `radius`
    // of `center`. The renderer's shader draws the same test.
    static bool Covers(const glm::vec3& eye, const glm::vec3& point, const glm::vec3& center, float radius);

    float radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }
    // The rim's colour; the fill takes a share of its alpha.
    const glm::vec4& color() const { return color_; }
    void SetColor(const glm::vec4& color) { color_ = color; }

private:
    float radius_ = 1.0f;
    glm::vec4 color_{1.0f, 0.0f, 0.0f, 0.5f};
};

}  // namespace rn
