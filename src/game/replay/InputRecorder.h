#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/input/Controls.h"
#include "game/replay/PlayScript.h"

// Writes live play down as script steps that replay it frame for frame: the mouse pointer, the wheel,
// and every key, mouse button and gamepad button going down or up, with the frames between. A press
// over an interface element notes the element's name. Join the engine right after the input system,
// so each frame it sees what the game is about to read.
class InputRecorder final : public rn::EngineSystem {
public:
    InputRecorder();

    void EarlyUpdate() override;

    // The steps so far, ending with a wait as long as the frames since the last change.
    std::vector<ScriptStep> Steps() const;

private:
    void Add(step::Action action, std::string note = {});

    std::vector<rn::ControlId> buttons_;
    std::vector<bool> down_;
    rn::ControlId pointer_;
    rn::ControlId scroll_;
    glm::vec2 lastPointer_{0.0f};
    std::vector<ScriptStep> steps_;
    int framesSinceChange_ = 0;
    bool changedThisFrame_ = false;
};
