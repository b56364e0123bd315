#pragma once

#include "engine/core/GameObject.h"
#include "game/level/LevelData.h"

// The field's hazards and its gems, each made where the level file puts it, its root at ground level.
// A trap is of the file's kind: a bear trap or a bomb (`Trap`), an electric grid or a power switch
// (`ElectricTrap`); every trap and gem volume lies on the trap layer, where the kunai finds it.
// A kind the file format does not know is logged and makes nothing (nullptr).
rn::GameObject* MakeTrap(const TrapSetup& setup);
rn::GameObject* MakeTreasure(const PointSetup& point);
// An invisible volume that removes whatever enters it.
rn::GameObject* MakeTerminator(const BoxPiece& piece);
