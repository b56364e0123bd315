#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Registry.h"

namespace rn {

enum class LightType {
    Directional,  // the sun: shines along its object's forward axis
    Point,        // a lantern: shines all round up to its range
};

// Disabling the component (or its object) switches the light off.
class Light : public RegisteredComponent<Light> {
public:
    // The most point lights a frame lights surfaces with; further ones away from the camera are left out.
    static constexpr int kMaxPointLights = 8;

    // Enabled lights on active objects, in the order they were enabled.
    static const std::vector<Light*>& activeLights();

    LightType type() const { return type_; }
    void SetType(LightType type) { type_ = type; }
    const glm::vec3& color() const { return color_; }
    void SetColor(const glm::vec3& color) { color_ = color; }
    float intensity() const { return intensity_; }
    void SetIntensity(float intensity) { intensity_ = intensity; }
    float range() const { return range_; }
    void SetRange(float range) { range_ = range; }

private:
    LightType type_ = LightType::Directional;
    glm::vec3 color_{1.0f, 0.96f, 0.88f};
    float intensity_ = 1.0f;
    float range_ = 10.0f;
};

}  // namespace rn
