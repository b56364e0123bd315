#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/frame/EnvironmentTipe.h"

struct PromptContainer;

// Announces the field's environment and the camera's starting field of view once, at start.
class LevelEnvironmentManager : public rn::Component {
public:
    EnvironmentTipe environmentTipe = EnvironmentTipe::Day;
    float startFieldOfView = 60.0f;
    std::shared_ptr<const PromptContainer> promptContainer;  // the training prompts' texts, if any

protected:
    void Start() override;
};
