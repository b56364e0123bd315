#pragma once

#include <array>

namespace rn {
class Transform;
}
class Ability;

// The three ability buttons (melee attack, kunai, smoke bomb), named "AbilityAttack",
// "AbilityKnife" and "AbilitySmokeBomb", in a panel at the bottom middle of `parent` (the HUD part
// shown once the ninja is placed). Each has its lock, owned badge, turning highlight and the small
// button that offers its scroll ("OfferAttack", "OfferKnife", "OfferSmokeBomb").
std::array<Ability*, 3> BuildAbilityBar(rn::Transform& parent);
