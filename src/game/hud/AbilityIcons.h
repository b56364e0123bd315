#pragma once

#include "engine/ui/Sprite.h"
#include "game/frame/Sprite.h"

// The pictures of the ability buttons and of the in-game offers, drawn by code once and shared.
// The abilities themselves, the coin and the gem are the HUD's own (HudIcons).
namespace AbilityIcons {

// White, so that the lock colour can tint it.
const rn::Sprite& Lock();
// The badge of a scroll not owned (an empty slot), and of one owned.
const rn::Sprite& NotOwned();
const rn::Sprite& Owned();
// A notched ring around the selected ability; the notches show it turning.
const rn::Sprite& Frame();
// The small button that opens an ability's scroll offer.
const rn::Sprite& Offer();
// Offers: a new start point, unlimited abilities, and the advertisement that pays for one.
const rn::Sprite& ResetPosition();
const rn::Sprite& Infinity();
const rn::Sprite& Advert();

// The ability picture that an event names, or null.
const rn::Sprite* Named(const Sprite& named);

}  // namespace AbilityIcons
