#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "game/frame/AbilityTipe.h"
#include "game/frame/GlobalGameBools.h"
#include "game/frame/ScrollsName.h"

// What the game knows of each ability besides its behaviour: the scroll that upgrades it and the
// flag that says it may be used in this level (none: always).
struct AbilityRow {
    AbilityTipe ability;
    ScrollsName scroll;
    bool* usable;
};

constexpr std::array<AbilityRow, EnumList<AbilityTipe>::count> kAbilityRows = {{
    {AbilityTipe::Attack, ScrollsName::Attack, nullptr},
    {AbilityTipe::Knife, ScrollsName::Knife, &GlobalGameBools::kunaiAbility},
    {AbilityTipe::SmokeBomb, ScrollsName::SmokeBomb, &GlobalGameBools::smokeAbility},
}};

// std::all_of over begin/end: the browser build's standard library has no std::ranges::all_of.
static_assert(std::all_of(EnumList<AbilityTipe>::values.begin(), EnumList<AbilityTipe>::values.end(),
                          [](AbilityTipe ability) {
                              return kAbilityRows[static_cast<std::size_t>(ability)].ability == ability;
                          }),
              "every ability needs its row, in the abilities' order");

constexpr const AbilityRow& RowOf(AbilityTipe ability) {
    return kAbilityRows[static_cast<std::size_t>(ability)];
}
