/*
 * Sets the invisible flag as soon as the smoke starts and clears it when the countdown ends or has
 * no image to run on, then destroys its own object.
 */
#include "game/player/SmokeBomb.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"

void SmokeBomb::Start() {
    GlobalGameBools::invisible = true;
    rn::Image* icon = bombIcon.Get();
    if (!icon) {
        rn::LogError("SmokeBomb: no countdown image; the smoke ends at once");
        IconFill();
        return;
    }
    countdown_ = rn::Tweens::FillAmount(*icon, 0.0f, kSmokeSeconds)
                     .OnUpdate([this] {
                         if (bombIcon && bombIcon->fillAmount() < kEmptyFill) {
                             countdown_.Complete();
                         }
                     })
                     .OnComplete([this] { IconFill(); });
}

void SmokeBomb::IconFill() {
    // WeaponInstaller hears this event too but acts only on true, so ending the smoke makes no new
    // bomb.
    EventSender::smokeBombInstalled.Raise(false);
    GlobalGameBools::invisible = false;
    rn::Destroy(&gameObject());
}
