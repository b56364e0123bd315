#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// A spinning gem on the field: the ninja or a kunai picks it up for extra gems.
class TreasureObject : public rn::Component {
public:
    static constexpr int kGems = 3;
    static constexpr float kSpinSeconds = 3.0f;
    static constexpr float kRiseHeight = 3.0f;
    static constexpr float kRiseSeconds = 0.3f;
    static constexpr float kGrowScale = 2.0f;
    static constexpr float kGrowSeconds = 0.2f;

    glm::vec3 vector{0.0f, 360.0f, 0.0f};  // Euler angles, in degrees, one spin turns to
    rn::Ref<rn::GameObject> treasure;      // the gem model
    rn::Template burstTemplate;            // glints thrown where the gem vanishes, if any

    void OnTriggerEnter(rn::Collider& other) override;

protected:
    void Start() override;

private:
    void Collect();
};
