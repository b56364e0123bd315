#pragma once

#include "engine/core/Component.h"
#include "game/frame/EnvironmentTipe.h"

// Announces the field's environment and the camera's starting field of view once, at start.
class LevelEnvironmentManager : public rn::Component {
public:
    EnvironmentTipe environmentTipe = EnvironmentTipe::Day;
    float startFieldOfView = 60.0f;

protected:
    void Start() override;
};
