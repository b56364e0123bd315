#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "game/replay/PlayScript.h"

// A step as it is written in a script, so that reading it back gives the same step.
nlohmann::ordered_json StepJson(const ScriptStep& step);
// A whole script as a text, one step a line.
std::string PlayScriptText(const PlayScript& script);
