/*
 * Keeps the invisible flag set while a countdown image empties, then clears it, announces the end
 * and destroys its own object. The tween drives both the image and the label, and IconFill is the
 * one way out, reached when the tween completes or directly from Start when there is no image.
 */
#include "game/player/SmokeBomb.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Ease.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"

namespace {

// The picture empties along the tweens' easing, so the smoke ends before its nominal time: found
// by halving, the easing rising steadily.
float SecondsUntilAlmostEmpty() {
    float low = 0.0f;
    float high = 1.0f;
    // The fill at high stays below kEmptyFill throughout, starting from an empty picture at 1.
    // Twenty halvings narrow the gap to about a millionth of the tween, some 5 microseconds of the
    // 5 seconds.
    for (int step = 0; step < 20; ++step) {
        const float middle = (low + high) * 0.5f;
        (1.0f - rn::EaseValue(rn::kDefaultEase, middle) < SmokeBomb::kEmptyFill ? high : low) = middle;
    }
    return high * SmokeBomb::kSmokeSeconds;
}

}  // namespace

void SmokeBomb::Start() {
    GlobalGameBools::invisible = true;
    rn::Image* icon = bombIcon.Get();
    if (!icon) {
        rn::LogError("SmokeBomb: no countdown image; the smoke ends at once");
        IconFill();
        return;
    }
    secondsToEnd_ = SecondsUntilAlmostEmpty();
    elapsed_ = 0.0f;
    ShowSecondsLeft();
    countdown_ = rn::Tweens::FillAmount(*icon, 0.0f, kSmokeSeconds)
                     .OnUpdate([this] {
                         if (!bombIcon) {
                             return;
                         }
                         elapsed_ += rn::Time::deltaTime;
                         ShowSecondsLeft();
                         if (bombIcon->fillAmount() < kEmptyFill) {
                             // Ends the tween ahead of its full time, which leads to IconFill
                             // through OnComplete.
                             countdown_.Complete();
                         }
                     })
                     .OnComplete([this] { IconFill(); });
}

void SmokeBomb::ShowSecondsLeft() {
    if (rn::Text* label = secondsLeft.Get()) {
        const float left = std::max(secondsToEnd_ - elapsed_, 0.0f);
        // Rounded up, so 3.2 seconds left reads 4 and 0 appears only once the time has run out.
        label->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    }
}

void SmokeBomb::IconFill() {
    // WeaponInstaller listens to this event too and ignores false, so the end of the smoke makes
    // no new bomb.
    EventSender::smokeBombInstalled.Raise(false);
    GlobalGameBools::invisible = false;
    rn::Destroy(&gameObject());
}
