#pragma once

namespace rn {
class Scene;
}

// "MenuScene": the menu and its progression screens.
void BuildMenuScene(rn::Scene& scene);
