/*
 * Creates the input, save and advertisement objects as roots with one component each, then
 * instantiates the sound manager, which has a template of its own.
 */
#include "game/scenes/LoadingScene.h"

#include "engine/core/GameObject.h"
#include "game/frame/InputManager.h"
#include "game/hud/AdManager.h"
#include "game/save/SaveController.h"
#include "game/scenes/SoundManagerTemplate.h"

void BuildLoadingScene(rn::Scene&) {
    rn::GameObject::Create("InputManager")->AddComponent<InputManager>();
    rn::GameObject::Create("SaveController")->AddComponent<SaveController>();
    rn::GameObject::Create("AdManager")->AddComponent<AdManager>();
    rn::Instantiate(SoundManagerTemplate());
}
