#pragma once

#include "engine/core/GameObject.h"

// The ninja: a dark stand-in body (material slot 1 is the face), its trigger capsule tagged
// "Player" on a falling rigid body, the aim line, the melee volume, the ground probe and the hand
// the kunai leave from. Its root stands at the ninja's feet.
rn::Template NinjaTemplate();
