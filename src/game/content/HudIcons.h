#pragma once

#include "engine/ui/Sprite.h"
#include "game/frame/AbilityTipe.h"

namespace rn {
class TexturePainter;
}

// The pictures of the in-game interface, drawn by code: made once, shared by every level.
namespace HudIcons {

const rn::Sprite& Coin();
const rn::Sprite& Gem();
// The ability counter's picture of each ability.
const rn::Sprite& Ability(AbilityTipe ability);
// A rounded panel whose corners stay round however it is stretched.
const rn::Sprite& Panel();

// The marks of what is not yet open and of what is had, the same on every screen, outlined so they
// read on any plate. The lock is gold and takes a tint (red on an ability button); the tick is white
// for a tint of its own.
const rn::Sprite& Lock();
const rn::Sprite& Tick();
// The tick's strokes, for a badge that carries it in a colour of its own.
void PaintTick(rn::TexturePainter& paint, glm::vec4 color);
// The frame around what is selected, an ability or a scroll: a white rounded outline, tinted, whose
// corners stay round however it is stretched.
const rn::Sprite& SelectionFrame();
// More to be had: an ability's scroll offer, free gems.
const rn::Sprite& Plus();
// White symbols for the plates of the pause button and of the ways out of a level.
const rn::Sprite& Pause();
const rn::Sprite& Exit();

}  // namespace HudIcons
