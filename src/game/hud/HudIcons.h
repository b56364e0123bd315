#pragma once

#include "engine/ui/Sprite.h"
#include "game/frame/AbilityTipe.h"

// The pictures of the in-game interface, drawn by code: made once, shared by every level.
namespace HudIcons {

const rn::Sprite& Coin();
const rn::Sprite& Gem();
// The ability counter's picture of each ability.
const rn::Sprite& Ability(AbilityTipe ability);
// A rounded panel whose corners stay round however it is stretched.
const rn::Sprite& Panel();

}  // namespace HudIcons
