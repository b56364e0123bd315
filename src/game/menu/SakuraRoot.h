#pragma once

#include "engine/core/Component.h"

// A blossom branch that sways to and fro for as long as it is shown.
class SakuraRoot : public rn::Component {
public:
    float swingDuration = 2.0f;  // seconds of one sway
    float swingAngle = 15.0f;    // degrees about z at the far end of a sway

protected:
    void Start() override;
    void OnDisable() override;
};
