/*
 * Builds the object that keeps the mouse cursor. It starts inactive and is switched on last, once
 * its layer and both cursor images are filled in.
 */
#include "game/scenes/GlobalPointer.h"

#include "engine/core/GameObject.h"
#include "game/menu/GlobalPointerManager.h"
#include "game/menu/MenuIcons.h"
#include "game/frame/GameLayers.h"

void CreateGlobalPointerManager() {
    rn::GameObject* object = rn::GameObject::Create("GlobalPointerManager");
    object->SetActive(false);
    GlobalPointerManager& manager = object->AddComponent<GlobalPointerManager>();
    manager.targetLayer = Bit(Layer::UI);
    manager.cursorHand = MenuIcons::HandCursor();
    manager.cursorCrosshair = MenuIcons::CrosshairCursor();
    object->SetActive(true);
}
