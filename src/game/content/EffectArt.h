#pragma once

#include <memory>

#include "engine/ui/Sprite.h"

namespace rn {
class Texture;
}

// Pictures of the characters' effects, painted by code once.
namespace EffectArt {

// The aim line's patterns, white on clear (the line's colour tints them), one tile per world unit
// along the line: dashes for the melee route, arrowheads for a kunai's flight.
std::shared_ptr<rn::Texture> DashLine();
std::shared_ptr<rn::Texture> KunaiLine();
// An electric arc along a line, white on clear: a jagged bolt in a faint glow, three kinks a unit.
std::shared_ptr<rn::Texture> ElectricArc();
// Where the aimed route ends, laid on the ground, white on clear: a ring round a dot.
std::shared_ptr<rn::Texture> RouteEnd();
// Where the aimed dash is stopped short by a trap or the ground's edge: a ring barred across.
std::shared_ptr<rn::Texture> RouteStop();
// Where an aimed kunai lands: a cross, so it is never taken for a strike.
std::shared_ptr<rn::Texture> KunaiEnd();
// Round a guard the aimed dash strikes: a ring with four notches pointing in.
std::shared_ptr<rn::Texture> StrikeRing();
// Round a guard it may strike, too close to call: the same ring in dashes.
std::shared_ptr<rn::Texture> LikelyRing();
// Round a walking guard the line crosses now who will have walked off it: a thin ring struck through.
std::shared_ptr<rn::Texture> MissRing();

// A defeated guard's spirit, white on clear (its sprite's colour tints it): a little ghost with
// its eyes peacefully shut and a wavy hem, in a faint glow. Taller than wide (4:5).
std::shared_ptr<rn::Texture> Spirit();

// A gold coin seen face on, with its rim and a shine, on clear.
std::shared_ptr<rn::Texture> Coin();

// The ninja's unseen sign: an eye crossed out.
const rn::Sprite& UnseenIcon();

}  // namespace EffectArt
