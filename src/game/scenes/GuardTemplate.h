#pragma once

#include "engine/core/GameObject.h"
#include "game/level/LevelData.h"

// A guard as the level file sets it up: a stand-in body (material slot 1 is the face) whose capsule
// is tagged "enemy" on a kinematic rigid body, a navigation agent, the sight sphere on the blocking
// layer, the alert meter above the head, the voice, and what a defeat leaves behind (two broken-body
// variants and the rising spirit). Its root stands at the guard's feet.
rn::GameObject* MakeGuard(const GuardSetup& setup);
