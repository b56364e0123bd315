#pragma once

#include <string>

namespace rn {
class Button;
}
class ControlButtonsManager;

// The pause button "Pause" at the top right of the screen and the pause screen "CanvasPause" under it,
// hidden until paused, with the level's hint, "Resume", "Sound" (the mute switch) and "Exit", over the HUD
// and under the result screen. Exit becomes the result buttons' `exit`, so leaving a paused level counts as
// leaving it before its end. Returns the pause button.
rn::Button& BuildPauseScreen(ControlButtonsManager& resultButtons, const std::string& hint);
