/*
 * Ties script-visible names to the static members of GlobalGameBools. One table of names and
 * pointers to the booleans serves both reading and resetting, while the whole-number flag is
 * handled beside it under its own name. The table holds addresses, not values, so a lookup gives
 * the flag as it stands at that moment.
 */
#include "game/replay/GameFlags.h"

#include <array>
#include <utility>

#include "game/frame/GlobalGameBools.h"

namespace {

using Flags = GlobalGameBools;

const std::array<std::pair<std::string_view, bool*>, 16>& BoolFlags() {
    static const std::array<std::pair<std::string_view, bool*>, 16> flags = {{
        {"gameInTest", &Flags::gameInTest},
        {"pause", &Flags::pause},
        {"gameIsOver", &Flags::gameIsOver},
        {"invisible", &Flags::invisible},
        {"searchLightAlarm", &Flags::searchLightAlarm},
        {"kunaiAbility", &Flags::kunaiAbility},
        {"smokeAbility", &Flags::smokeAbility},
        {"infiniteAbility", &Flags::infiniteAbility},
        {"LevelListIsReady", &Flags::LevelListIsReady},
        {"scrollListIsReady", &Flags::scrollListIsReady},
        {"reInstantiatePlayer", &Flags::reInstantiatePlayer},
        {"scrollIsFound", &Flags::scrollIsFound},
        {"playerOnSurface", &Flags::playerOnSurface},
        {"uiActive", &Flags::uiActive},
        {"isMobilePlatform", &Flags::isMobilePlatform},
        {"trainLevel", &Flags::trainLevel},
    }};
    return flags;
}

constexpr std::string_view kScrollCountFlag = "opendScrollsNumber";

}  // namespace

std::optional<nlohmann::json> GameFlagValue(std::string_view name) {
    if (name == kScrollCountFlag) {
        return nlohmann::json(Flags::opendScrollsNumber);
    }
    for (const auto& [flagName, flag] : BoolFlags()) {
        if (flagName == name) {
            return nlohmann::json(*flag);
        }
    }
    return std::nullopt;
}

// Reads the value and drops it, so the check accepts exactly the names GameFlagValue knows.
bool IsGameFlag(std::string_view name) {
    return GameFlagValue(name).has_value();
}

void ResetGameFlagsToProgramStart() {
    for (const auto& [name, flag] : BoolFlags()) {
        *flag = false;
    }
    // Not in the table, and true rather than false at the start, so the loop above does not cover
    // it.
    GlobalGameBools::SetAdOffersHidden(true);
    Flags::opendScrollsNumber = 0;
}
