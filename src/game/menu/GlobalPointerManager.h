#pragma once

#include <cstdint>
#include <memory>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/frame/EventConnections.h"

namespace rn {
class Texture;
}

// The cursor of the whole run, and the flag that tells the field's input that the pointer is over
// interactive interface: a hand in the menu and over buttons, a crosshair over the field.
class GlobalPointerManager : public rn::Component {
public:
    static inline rn::Ref<GlobalPointerManager> instance;

    // Set with the scene.
    std::uint32_t targetLayer = 0;  // layers whose interface objects count as interactive
    std::shared_ptr<const rn::Texture> cursorHand;
    std::shared_ptr<const rn::Texture> cursorCrosshair;

    bool isInMenu = false;
    rn::Ref<rn::GameObject> currentHoveredObject;

    // Handler of the hub's levelReady: the cursor the active scene starts with.
    void SetDefaultCursor();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SceneCheck();
    void OnGlobalPointerEnter(rn::GameObject& object);
    void OnGlobalPointerExit(rn::GameObject& object);
    bool IsInteractive(const rn::GameObject& object) const;
    // The topmost interface object under the pointer when it is interactive.
    rn::GameObject* InteractiveUnderPointer() const;
    void ShowHand(glm::ivec2 hotSpot);
    void ShowCrosshair();
    glm::ivec2 HandHotSpot() const;
    bool IsTheInstance() const { return instance.Get() == this; }

    int sceneChangedId_ = 0;
    bool handHeld_ = false;  // the menu, a pause or the level's end showed the hand last frame
    EventConnections subscriptions_;
};
