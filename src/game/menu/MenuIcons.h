#pragma once

#include <memory>

#include "engine/ui/Sprite.h"
#include "game/menu/Icons.h"
#include "game/menu/MenuTabIndex.h"

namespace rn {
class Texture;
}

// The menu's pictures, drawn by code once and shared. The coin, the gem and the panel are the
// in-game interface's own (HudIcons).
namespace MenuIcons {

// Cursors, 32 pixels square: a hand whose fingertip is the upper-left corner, and a crosshair.
const std::shared_ptr<const rn::Texture>& HandCursor();
const std::shared_ptr<const rn::Texture>& CrosshairCursor();

// The coin and gem of the counters, for everything in the menu that pays or shows a reward.
const Icons& Currency();

const rn::Sprite& Tab(MenuTabIndex::Tab tab);
// Gold, so that a grey tint shows a star not earned.
const rn::Sprite& LevelStar();
const rn::Sprite& Trash();
const rn::Sprite& Power();
// A loudspeaker with sound waves.
const rn::Sprite& Speaker();
// The same speaker with its sound crossed out: muted.
const rn::Sprite& SpeakerMuted();
const rn::Sprite& Close();
// A red disc with an exclamation mark.
const rn::Sprite& Badge();
// Pale rays around the centre, to turn behind an offer.
const rn::Sprite& Shine();
// A cherry branch growing in from the right edge, its root at the upper right.
const rn::Sprite& SakuraBranch();

}  // namespace MenuIcons
