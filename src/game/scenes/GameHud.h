#pragma once

namespace rn {
class Camera;
}
class ControlButtonsManager;
class UIUpdateManager;

// The in-game interface's components, for the scene builder to wire further.
struct GameHud {
    UIUpdateManager* uiUpdateManager;
    ControlButtonsManager* controlButtons;
};

// Builds the heads-up display ("CanvasGamePlay", with "CanvasUI" inside it, shown once the ninja is
// placed) and the result screen ("CanvasGameOver", hidden until the level ends) in the active scene.
// `gameCam` is the camera the result screen switches off; `levelCount` the number of shipped levels.
// Laid out from 1920x1080 and anchored to the screen's edges, so a wide desktop window, a phone held
// sideways and a phone held upright all show every counter and the whole result screen.
GameHud BuildGameHud(rn::Camera* gameCam, int levelCount);
