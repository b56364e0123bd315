#pragma once

#include "engine/core/GameObject.h"

namespace rn {
class Button;
class Transform;
}  // namespace rn
class DeviceDetector;

// The template of the phone layout's on-screen controls, "MobileInputCanvas": turning the ninja
// ("TurnLeft", "TurnRight") at the bottom left, "Action" and the zoom ("ZoomIn", "ZoomOut") at the
// bottom right, clear of the ability buttons, above them on an upright phone.
rn::Template MobileInputCanvasTemplate();

// The training's exit "TrainingExit" at the top right of `hud`, where `pauseButton` sits outside the
// training, and the DeviceDetector that shows one of the two and adds the on-screen controls on phones.
DeviceDetector& BuildDeviceLayout(rn::Transform& hud, rn::Button& pauseButton);
