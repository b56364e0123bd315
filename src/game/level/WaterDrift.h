#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Component.h"

namespace rn {
class Material;
}

// Spreads a water piece's picture over `tileSize` units and slides it slowly along, on a material
// of the piece's own, so the sea around a field moves.
class WaterDrift : public rn::Component {
public:
    float tileSize = 4.0f;           // units one picture covers
    glm::vec2 speed{0.02f, 0.012f};  // pictures per second
    float swell = 0.03f;             // pictures the drift sways back and forth
    float swellPeriod = 7.0f;        // seconds

protected:
    void Awake() override;
    void Update() override;

private:
    std::shared_ptr<rn::Material> material_;
    glm::vec2 tiling_{1.0f};
};
