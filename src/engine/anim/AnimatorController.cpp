/*
 * Finds parameters by exact name and checks the states against them, reading the controller
 * without changing it.
 */
#include "engine/anim/AnimatorController.h"

namespace rn {

// When two parameters share a name, the first one wins. The pointer is into `parameters`, so
// growing that vector can leave it dangling.
const AnimatorParameter* AnimatorController::FindParameter(const std::string& name) const {
    for (const AnimatorParameter& parameter : parameters) {
        if (parameter.name == name) {
            return &parameter;
        }
    }
    return nullptr;
}

std::vector<std::string> AnimatorController::Problems() const {
    std::vector<std::string> problems;
    for (const AnimatorState& state : states) {
        // A state with no parameter is the fallback, not an error.
        if (!state.parameter.empty() && !FindParameter(state.parameter)) {
            problems.push_back("state \"" + state.name + "\" plays on \"" + state.parameter +
                               "\", which is not a parameter");
        }
        if (state.motion.blendTime < 0.0f) {
            problems.push_back("state \"" + state.name + "\" has a negative blend time");
        }
    }
    return problems;
}

}  // namespace rn
