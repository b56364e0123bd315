/*
 * Chooses the cursor frame by frame and keeps GlobalGameBools::uiActive in step with what lies
 * under the pointer. Update first handles the menu, a pause and the level's end, where the hand is
 * held everywhere; otherwise it compares the topmost interactive object with the one remembered
 * from the frame before and runs the exit and enter steps on a change. Scene changes only refresh
 * isInMenu, while levelReady also sets the cursor. Only the component held by `instance`
 * subscribes and updates.
 */
#include "game/menu/GlobalPointerManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Texture.h"
#include "engine/ui/Cursor.h"
#include "engine/ui/UiRaycast.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"
#include "game/frame/InputManager.h"
#include "game/frame/SingleInstance.h"

void GlobalPointerManager::Awake() {
    ClaimSingleInstance(*this, instance);
    SetDefaultCursor();
}

void GlobalPointerManager::OnEnable() {
    if (!IsTheInstance()) {
        return;
    }
    sceneChangedId_ = rn::SceneManager::AddActiveSceneChanged(
        [this](const std::string&, const std::string&) { SceneCheck(); });
    subscriptions_.Connect(EventSender::levelReady, this, &GlobalPointerManager::SetDefaultCursor);
}

void GlobalPointerManager::OnDisable() {
    // Zero stands for no subscription, so a component that never subscribed, or is disabled again,
    // has nothing to remove.
    if (sceneChangedId_ != 0) {
        rn::SceneManager::RemoveActiveSceneChanged(sceneChangedId_);
        sceneChangedId_ = 0;
    }
    subscriptions_.DisconnectAll();
}

void GlobalPointerManager::SceneCheck() {
    // A match anywhere in the name is enough, so a longer scene name containing "MenuScene" counts
    // as the menu too.
    isInMenu = rn::SceneManager::GetActiveScene().name().find("MenuScene") != std::string::npos;
}

void GlobalPointerManager::SetDefaultCursor() {
    SceneCheck();
    if (isInMenu) {
        ShowHand(HandHotSpot());
    } else {
        ShowCrosshair();
    }
}

void GlobalPointerManager::Update() {
    if (!IsTheInstance()) {
        return;
    }
    if (isInMenu || GlobalGameBools::gameIsOver || GlobalGameBools::pause) {
        ShowHand({0, 0});
        handHeld_ = true;
        // The hand shows everywhere, but a click on the pause or result screen's buttons is still
        // not the field's.
        if (!isInMenu) {
            GlobalGameBools::uiActive = InteractiveUnderPointer() != nullptr;
        }
        return;
    }
    if (handHeld_) {
        // Back from a pause: the field's crosshair returns, and a button still under the pointer is
        // entered anew, instead of the pause's hand staying over the field.
        handHeld_ = false;
        // Leaving the remembered object clears uiActive and brings the crosshair back; the other
        // branch does the same when there is no such object, since uiActive may have been set
        // during the pause.
        if (rn::GameObject* previous = currentHoveredObject.Get()) {
            OnGlobalPointerExit(*previous);
        } else {
            GlobalGameBools::uiActive = false;
            ShowCrosshair();
        }
        // With nothing remembered, a button still under the pointer differs from
        // currentHoveredObject below, so it is entered in this same frame and the hand and
        // uiActive come back.
        currentHoveredObject.Reset();
    }
    if (rn::GameObject* hit = InteractiveUnderPointer()) {
        if (hit != currentHoveredObject.Get()) {
            if (rn::GameObject* previous = currentHoveredObject.Get()) {
                // The old object is left before the new one is entered. The other way round,
                // moving straight from one button to the next would end with uiActive false and a
                // crosshair over a button.
                OnGlobalPointerExit(*previous);
            }
            currentHoveredObject = hit;
            OnGlobalPointerEnter(*hit);
        }
        return;
    }
    if (rn::GameObject* previous = currentHoveredObject.Get()) {
        OnGlobalPointerExit(*previous);
    }
    currentHoveredObject.Reset();
}

rn::GameObject* GlobalPointerManager::InteractiveUnderPointer() const {
    if (!InputManager::GameControls) {
        return nullptr;
    }
    const auto pointer = InputManager::GameControls->Playeractionmap().TouchPosition().ReadValue<glm::vec2>();
    const std::optional<rn::UiRaycastResult> topmost = rn::RaycastTopmost(pointer);
    // Only the topmost object is tested, so a non-interactive panel lying over a button hides it
    // from the hover logic.
    rn::GameObject* hit = topmost ? topmost->gameObject : nullptr;
    return hit && IsInteractive(*hit) ? hit : nullptr;
}

bool GlobalPointerManager::IsInteractive(const rn::GameObject& object) const {
    const int layer = object.layer();
    // The range is tested before the shift, because shifting a 32-bit value by a negative amount
    // or by 32 and more is undefined. A targetLayer of 32, for example, has only bit 5 set and
    // accepts only layer 5.
    return layer >= 0 && layer < 32 && (targetLayer & (1u << layer)) != 0;
}

void GlobalPointerManager::OnGlobalPointerEnter(rn::GameObject& object) {
    GlobalGameBools::uiActive = true;
    rn::Log("Pointer entered: " + object.name());
    ShowHand(HandHotSpot());
}

void GlobalPointerManager::OnGlobalPointerExit(rn::GameObject& object) {
    GlobalGameBools::uiActive = false;
    rn::Log("Pointer exited: " + object.name());
    ShowCrosshair();
}

glm::ivec2 GlobalPointerManager::HandHotSpot() const {
    // The middle of the picture, three pixels further along y: a 64 by 64 hand gives (32, 35).
    // Without a picture the hot spot is the origin.
    return cursorHand ? glm::ivec2(cursorHand->width() / 2, cursorHand->height() / 2 + 3) : glm::ivec2(0);
}

void GlobalPointerManager::ShowHand(glm::ivec2 hotSpot) {
    rn::Cursor::SetCursor(cursorHand, hotSpot);
}

void GlobalPointerManager::ShowCrosshair() {
    const glm::ivec2 center = cursorCrosshair
                                  ? glm::ivec2(cursorCrosshair->width() / 2, cursorCrosshair->height() / 2)
                                  : glm::ivec2(0);
    rn::Cursor::SetCursor(cursorCrosshair, center);
}
