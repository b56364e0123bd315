#include "game/save/StatLimits.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <set>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"

namespace {

// Far beyond what upgrades reach, well within what a frame can compute.
constexpr float kMostSpeed = 100.0f;
constexpr float kLongestRoute = 2000.0f;  // a field spans at most 1000 units
constexpr float kFarthestSight = 100.0f;
constexpr int kMostCount = 1000;  // moves, ricochets, kunai, smoke bombs

std::string Text(int value) {
    return std::to_string(value);
}

std::string Text(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Only the size is bounded: a record may go below zero (upgrades take the sight down without
// limit), and a count below zero drives no loop.
template <class T>
void Clamp(T& value, T most, const char* name) {
    const T lowest = std::is_floating_point_v<T> ? -most : std::numeric_limits<T>::lowest();
    const T clamped = std::clamp(value, lowest, most);
    if (clamped == value) {
        return;
    }
    static std::set<std::string> reported;
    if (reported.insert(name).second) {
        rn::LogWarning(std::string("the record's ") + name + " of " + Text(value) +
                       " is beyond what play can use; taken as " + Text(clamped));
    }
    value = clamped;
}

}  // namespace

void ClampStats(SaveObject& record) {
    Clamp(record.speed, kMostSpeed, "speed");
    Clamp(record.maxLength, kLongestRoute, "maxLength");
    Clamp(record.stealthDistance, kFarthestSight, "stealthDistance");
    Clamp(record.jumps, kMostCount, "jumps");
    Clamp(record.maxReflections, kMostCount, "maxReflections");
    Clamp(record.maxKunai, kMostCount, "maxKunai");
    Clamp(record.maxSmokeBomb, kMostCount, "maxSmokeBomb");
}
