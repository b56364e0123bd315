/*
 * Translates enumeration values to text and back through tables in which a name's position is its
 * value. The NamesOf overloads use their argument only to select the table, so EnumName and
 * EnumFromName work for an enumeration as soon as it has an overload. Each table must follow its
 * enumeration's own order, from 0 and without gaps: a name inserted or moved in one place only
 * shifts the meaning of those after it.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game/frame/AbilityTipe.h"
#include "game/frame/AdRewardTipe.h"
#include "game/frame/EnvironmentTipe.h"
#include "game/frame/IconTipe.h"
#include "game/frame/ScrollsName.h"
#include "game/frame/SoundTipe.h"
#include "game/frame/UIButtonTipe.h"

// The value names of the game's enumerations, in value order, as scripts spell them; found by the
// type of a value.
constexpr std::array<std::string_view, 3> NamesOf(AbilityTipe) {
    return {"Attack", "Knife", "SmokeBomb"};
}

constexpr std::array<std::string_view, 6> NamesOf(AdRewardTipe) {
    return {"FreeGams",    "FreeScroll",    "InfinityAbility", "ResetPlayerPosition",
            "DobleReward", "InterstitialAd"};
}

constexpr std::array<std::string_view, 4> NamesOf(EnvironmentTipe) {
    return {"Day", "Night", "SeaDay", "SeaNight"};
}

constexpr std::array<std::string_view, 2> NamesOf(IconTipe) {
    return {"Gem", "Coin"};
}

constexpr std::array<std::string_view, 7> NamesOf(ScrollsName) {
    return {"Speed", "Length", "StealthDistance", "Attack", "Reflections", "Knife", "SmokeBomb"};
}

// Too many names fail to compile, but too few leave empty ones at the end, so the count and the
// list have to change together.
constexpr std::array<std::string_view, 28> NamesOf(SoundTipe) {
    return {"ButtonSound",
            "BellSound",
            "ScrollSound",
            "ErrorSound",
            "StepSound",
            "AhSound",
            "NoiseSound",
            "WinSound",
            "FallingSound",
            "CarAlarm",
            "SwordSound",
            "KunaiSound",
            "Telephone",
            "Menu",
            "Sea",
            "Nature",
            "Night",
            "SmokeBombSound",
            "SearchLightAlarm",
            "Coins",
            "BarrelHit",
            "TrapSound",
            "ElectricTrapSound",
            "PlayerEndAttack",
            "PlayerWin",
            "PlayerFail",
            "GemSound",
            "ExplSound"};
}

constexpr std::array<std::string_view, 4> NamesOf(UIButtonTipe) {
    return {"Menu", "Next", "Restart", "DobleReward"};
}

template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto names = NamesOf(value);
    const auto index = static_cast<std::size_t>(value);
    // A value past the table gives "?" instead of reading beyond it: 4 does so for UIButtonTipe,
    // which has names for 0 to 3.
    return index < names.size() ? names[index] : std::string_view("?");
}

// The comparison is exact, and the same text can mean different values: "Knife" is 1 as an
// AbilityTipe and 5 as a ScrollsName.
template <class Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name) {
    const auto names = NamesOf(Enum{});
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<Enum>(i);
        }
    }
    return std::nullopt;
}
