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

// The value names of the game's enumerations, in value order, as scripts spell them.
inline constexpr std::array<std::string_view, 3> kAbilityTipeNames = {"Attack", "Knife", "SmokeBomb"};
inline constexpr std::array<std::string_view, 6> kAdRewardTipeNames = {
    "FreeGams", "FreeScroll", "InfinityAbility", "ResetPlayerPosition", "DobleReward", "InterstitialAd"};
inline constexpr std::array<std::string_view, 4> kEnvironmentTipeNames = {"Day", "Night", "SeaDay",
                                                                          "SeaNight"};
inline constexpr std::array<std::string_view, 2> kIconTipeNames = {"Gem", "Coin"};
inline constexpr std::array<std::string_view, 7> kScrollsNameNames = {
    "Speed", "Length", "StealthDistance", "Attack", "Reflections", "Knife", "SmokeBomb"};
inline constexpr std::array<std::string_view, 28> kSoundTipeNames = {"ButtonSound",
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
inline constexpr std::array<std::string_view, 4> kUIButtonTipeNames = {"Menu", "Next", "Restart",
                                                                       "DobleReward"};

template <class Enum, std::size_t N>
constexpr std::string_view EnumName(Enum value, const std::array<std::string_view, N>& names) {
    const auto index = static_cast<std::size_t>(value);
    return index < N ? names[index] : std::string_view("?");
}

template <class Enum, std::size_t N>
constexpr std::optional<Enum> EnumFromName(std::string_view name,
                                           const std::array<std::string_view, N>& names) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == name) {
            return static_cast<Enum>(i);
        }
    }
    return std::nullopt;
}
