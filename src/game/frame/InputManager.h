#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "game/frame/GameControls.h"

// Makes the one live GameControls when created, enables it and keeps it for the whole run.
class InputManager : public rn::Component {
public:
    // The live wrapper; readers take their actions from it. Empty until an InputManager is created.
    static inline std::unique_ptr<::GameControls> GameControls;

protected:
    void Awake() override;
    void OnDisable() override;
};
