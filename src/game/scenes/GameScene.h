#pragma once

namespace rn {
class Scene;
}

// "GameScene": one level's field, the ninja, the camera rig and the in-game interface.
void BuildGameScene(rn::Scene& scene);
