#include "game/scenes/MenuScene.h"

#include "engine/core/GameObject.h"
#include "game/frame/GlobalGameBools.h"

// Only the shared flags so far; the menu's own objects join them here.
void BuildMenuScene(rn::Scene&) {
    rn::GameObject::Create("GlobalGameBools")->AddComponent<GlobalGameBools>();
}
