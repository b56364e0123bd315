#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Sprite.h"
#include "game/frame/AbilityTipe.h"
#include "game/frame/EventConnections.h"
#include "game/frame/ScrollsName.h"
#include "game/frame/Sprite.h"
#include "game/menu/ClickWiring.h"

namespace rn {
class Button;
class Image;
}  // namespace rn

// One of the three ability buttons of a level. A button whose scroll the player does not own is
// locked: pressing it plays the error sound (melee attack stays selectable), and its small offer
// button opens the pop-up that unlocks or upgrades the scroll.
class Ability : public rn::Component, public rn::IPointerEnterHandler, public rn::IPointerExitHandler {
public:
    // Set with the scene.
    AbilityTipe ability = AbilityTipe::Attack;
    ScrollsName scrollName = ScrollsName::Attack;  // taken from `ability` when the ninja is placed
    rn::Ref<rn::Image> icon;
    rn::Ref<rn::Image> frame;    // the selection highlight
    rn::Ref<rn::Image> locker;   // shown while the button is locked
    rn::Ref<rn::Image> upgrade;  // owned / not-owned badge; may be absent
    std::array<rn::Sprite, EnumList<AbilityTipe>::count + 1> sprite;  // from 1, in the abilities' order
    std::array<rn::Sprite, 2> upgradeSprite;                          // 0 scroll not owned, 1 owned
    rn::Ref<rn::Button> button;
    rn::Ref<rn::Button> adButton;

    // The scroll that unlocks an ability.
    static ScrollsName ScrollFor(AbilityTipe ability);

    // Handlers of the hub's events and of the buttons.
    void SetIcon();
    void Frame(AbilityTipe selected, Sprite picture);
    void UpdateAbilityInfo(ScrollsName changed);
    void SelectAbility();
    void OpenAbility();

    // Over the button a click belongs to the interface, not to the field.
    void OnPointerEnter(const rn::PointerEventData& eventData) override;
    void OnPointerExit(const rn::PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Icon();
    bool Owned() const;
    bool Locked() const;
    Sprite ShownPicture() const;

    ClickWiring clicks_;
    EventConnections subscriptions_;
};
