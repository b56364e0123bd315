/*
 * Drives one ability button from the hub's events and its own two clicks. When the ninja is
 * placed, SetIcon derives the scroll from the ability; whether the save holds that scroll then
 * decides the badge, the lock and the offer's wording. A press does not move the highlight itself:
 * SelectAbility raises receiveAbility, and Frame, subscribed to that event, lights or clears the
 * button's own frame. OnDisable drops what OnEnable connected, so a disabled button stays out of
 * this exchange.
 */
#include "game/hud/Ability.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/frame/AbilityRows.h"
#include "game/frame/EnumList.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"
#include "game/frame/Palette.h"
#include "game/menu/ScrollContainer.h"
#include "game/save/SaveController.h"

namespace {

constexpr float kFrameTurnSeconds = 0.25f;

// Slot 0 is skipped: the ability numbered 0 reads sprite[1], which is why the array is one longer
// than the enum.
int SpriteIndexOf(AbilityTipe ability) {
    return static_cast<int>(ability) + 1;
}

// Elsewhere the interface keeps its clicks to itself; in a desktop browser the field hears them too.
bool DesktopWebPlayer() {
    return rn::Application::platform == rn::RuntimePlatform::WebGLPlayer && !rn::Application::isMobileBrowser;
}

}  // namespace

ScrollsName Ability::ScrollFor(AbilityTipe ability) {
    return RowOf(ability).scroll;
}

void Ability::OnEnable() {
    subscriptions_.Connect(EventSender::playerInstalled, this, &Ability::SetIcon);
    subscriptions_.Connect(EventSender::receiveAbility, this, &Ability::Frame);
    subscriptions_.Connect(EventSender::updateScrollInfo, this, &Ability::UpdateAbilityInfo);
    clicks_.Add(button, [this] { SelectAbility(); });
    clicks_.Add(adButton, [this] { OpenAbility(); });
}

void Ability::OnDisable() {
    subscriptions_.DisconnectAll();
    clicks_.Clear();
}

// Runs on each button, with the picture taken from that button's own array, so the Attack slot
// must be filled on all of them.
void Ability::Start() {
    // Every level starts with melee attack selected.
    EventSender::receiveAbility.Raise(AbilityTipe::Attack,
                                      IconName(sprite[SpriteIndexOf(AbilityTipe::Attack)]));
    if (rn::Button* offer = adButton.Get()) {
        offer->gameObject().SetActive(!GlobalGameBools::trainLevel);
    }
}

void Ability::SetIcon() {
    scrollName = ScrollFor(ability);
    if (rn::Image* picture = icon.Get()) {
        picture->SetSprite(sprite[SpriteIndexOf(ability)]);
    }
    Icon();
}

// Without a badge this returns early and leaves the lock as it was. The lock is only hidden or
// tinted here, not enabled, so it has to start enabled to be seen.
void Ability::Icon() {
    rn::Image* badge = upgrade.Get();
    if (!badge) {
        return;
    }
    rn::Image* lock = locker.Get();
    if (Owned() || GlobalGameBools::trainLevel) {
        badge->SetSprite(upgradeSprite[1]);
        if (lock) {
            lock->SetEnabled(false);
        }
    } else {
        badge->SetSprite(upgradeSprite[0]);
        if (lock) {
            lock->SetColor(Palette::kLocked);
        }
    }
}

void Ability::SelectAbility() {
    // This comes first because Locked reads the lock's enabled state: a scroll just gained would
    // otherwise still be refused below.
    if (Owned()) {
        if (rn::Image* lock = locker.Get()) {
            lock->SetEnabled(false);
        }
    }
    if (Locked() && scrollName != ScrollsName::Attack) {
        EventSender::receiveUISound.Raise(SoundTipe::ErrorSound);
    } else {
        EventSender::receiveUISound.Raise(SoundTipe::BellSound);
        EventSender::receiveAbility.Raise(ability, ShownPicture());
    }
    Icon();
}

// A change to this button's scroll is handled like a press, so a scroll now owned is unlocked and
// selected at once.
void Ability::UpdateAbilityInfo(ScrollsName changed) {
    if (changed == scrollName) {
        SelectAbility();
    }
}

void Ability::Frame(AbilityTipe selected, Sprite) {
    rn::Image* highlight = frame.Get();
    if (!highlight) {
        return;
    }
    highlight->SetEnabled(selected == ability);
    if (selected == ability) {
        rn::Transform& turned = highlight->transform();
        // Stops a turn still running, so that two tweens do not rotate the same frame. Beyond360
        // makes -360 a full turn rather than no movement.
        rn::Tweens::Kill(turned.gameObject());
        rn::Tweens::LocalRotate(turned, {0.0f, 0.0f, -360.0f}, kFrameTurnSeconds, rn::RotateMode::Beyond360);
    }
}

void Ability::OpenAbility() {
    EventSender::receiveScrollName.Raise(scrollName);
    // The || is evaluated before the ?:, so an owned Speed scroll gives "Update Speed?" and one
    // not owned, outside training, "Unlock Speed?".
    const std::string offer = Owned() || GlobalGameBools::trainLevel ? "Update " : "Unlock ";
    EventSender::showInGamePopUp.Raise(AdRewardTipe::FreeScroll,
                                       offer + std::string(EnumName(scrollName)) + "?", ShownPicture());
}

void Ability::OnPointerEnter(const rn::PointerEventData&) {
    if (DesktopWebPlayer()) {
        GlobalGameBools::uiActive = true;
    }
}

void Ability::OnPointerExit(const rn::PointerEventData&) {
    if (DesktopWebPlayer()) {
        GlobalGameBools::uiActive = false;
    }
}

bool Ability::Owned() const {
    return SaveController::saveObject.FindScrollInfo(scrollName) != nullptr;
}

// With no locker set the button counts as unlocked, even when its scroll is not owned.
bool Ability::Locked() const {
    const rn::Image* lock = locker.Get();
    return lock && lock->enabled();
}

Sprite Ability::ShownPicture() const {
    const rn::Image* picture = icon.Get();
    return picture ? IconName(picture->sprite()) : Sprite{};
}
