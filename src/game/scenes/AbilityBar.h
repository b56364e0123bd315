#pragma once

#include <array>

#include "game/frame/AbilityTipe.h"

namespace rn {
class Transform;
}
class Ability;

// One button per ability, in the abilities' order ("AbilityAttack", "AbilityKnife",
// "AbilitySmokeBomb"), in a panel at the bottom middle of `parent` (the HUD part
// shown once the ninja is placed). Each has its lock, owned badge, turning highlight and the small
// button that offers its scroll ("OfferAttack", "OfferKnife", "OfferSmokeBomb").
using AbilityButtons = std::array<Ability*, EnumList<AbilityTipe>::count>;

AbilityButtons BuildAbilityBar(rn::Transform& parent);
