#pragma once

#include "engine/ui/Sprite.h"
#include "game/frame/Sprite.h"

// The pictures of the ability buttons and of the in-game offers, drawn by code once and shared.
// The abilities themselves, the coin and the gem are the HUD's own (HudIcons).
namespace AbilityIcons {

// The badge of a scroll not owned (a grey scroll), and of one owned (the interface's tick in green).
const rn::Sprite& NotOwned();
const rn::Sprite& Owned();
// Offers: a new start point, unlimited abilities, and the advertisement that pays for one.
const rn::Sprite& ResetPosition();
const rn::Sprite& Infinity();
const rn::Sprite& Advert();

// The ability picture that an event names, or null.
const rn::Sprite* Named(const Sprite& named);

}  // namespace AbilityIcons
