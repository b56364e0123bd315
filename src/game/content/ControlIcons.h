#pragma once

#include "engine/ui/Sprite.h"

// The on-screen controls of the phone layout, drawn by code as the touch prompts show them.
namespace ControlIcons {

const rn::Sprite& Action();
const rn::Sprite& TurnLeft();
const rn::Sprite& TurnRight();
const rn::Sprite& ZoomIn();
const rn::Sprite& ZoomOut();

}  // namespace ControlIcons
