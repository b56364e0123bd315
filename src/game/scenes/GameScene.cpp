#include "game/scenes/GameScene.h"

#include "engine/core/GameObject.h"
#include "game/frame/GlobalGameBools.h"

void BuildGameScene(rn::Scene&) {
    // The flags' reset must hear the field's levelReady, so it comes first.
    rn::GameObject::Create("GlobalGameBools")->AddComponent<GlobalGameBools>();
}
