#pragma once

#include <string>
#include <vector>

#include "engine/anim/Motion.h"

namespace rn {

enum class AnimatorParameterType {
    Bool,     // stays as set
    Trigger,  // set once, cleared when the state it starts begins to play
};

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
};

// A motion and when it plays. A state on a bool plays while the bool is true; a state on a trigger
// starts when the trigger fires and plays for `holdTime` seconds (for good when 0 or less); a
// state on no parameter always may play, so it serves as the fallback.
struct AnimatorState {
    std::string name;
    std::string parameter;
    float holdTime = 0.0f;
    Motion motion;
};

// An animator's data: its parameters and its states, the most important state first. Each frame
// the animator plays the first state that may play.
struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;

    const AnimatorParameter* FindParameter(const std::string& name) const;
    // What is wrong with it, one line each, naming the state: states on unknown parameters,
    // negative blend times. Empty when it is sound.
    std::vector<std::string> Problems() const;
};

}  // namespace rn
