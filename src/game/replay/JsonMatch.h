#pragma once

#include <nlohmann/json.hpp>

// Whether a value a script expects fits the value the game produced: null fits anything; numbers
// fit within a small tolerance (floats pass through the game's arithmetic); arrays element by
// element with the same length; objects key by key, where only the keys written in the expectation
// count; texts and booleans exactly.
bool JsonMatches(const nlohmann::json& expected, const nlohmann::json& actual);
