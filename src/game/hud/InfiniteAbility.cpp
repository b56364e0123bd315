/*
 * Grants the timed reward: an awardIssuing event for InfinityAbility starts a sequence that sets
 * GlobalGameBools::infiniteAbility, counts the label down and then clears the flag.
 * RequestInfiniteAbility only raises showAd, so the time does not start until the award arrives as
 * an event of its own.
 */
#include "game/hud/InfiniteAbility.h"

#include <cstdio>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"
#include "game/hud/HudLabels.h"

void InfiniteAbility::OnEnable() {
    subscriptions_.Connect(EventSender::receiveAbility, this, &InfiniteAbility::SetUpCurrentAbility);
    subscriptions_.Connect(EventSender::awardIssuing, this, &InfiniteAbility::GetInfiniteAbility);
}

void InfiniteAbility::OnDisable() {
    subscriptions_.DisconnectAll();
}

void InfiniteAbility::SetUpCurrentAbility(AbilityTipe ability, Sprite) {
    abilityTipe = ability;
}

void InfiniteAbility::GetInfiniteAbility(AdRewardTipe reward) {
    if (reward != AdRewardTipe::InfinityAbility) {
        return;
    }
    // A second grant while the time runs starts it over: two counts side by side would let the
    // first one end the second one's time early.
    StopSequence(timer_);
    timer_ = StartSequence(Timer());
}

void InfiniteAbility::RequestInfiniteAbility() {
    EventSender::showAd.Raise(AdRewardTipe::InfinityAbility);
}

// Whole minutes, then the remainder, two digits each: 75 gives "01:15".
std::string InfiniteAbility::TimeText(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

rn::Sequence InfiniteAbility::Timer() {
    GlobalGameBools::infiniteAbility = true;
    SetRequestable(false);
    int secondsLeft = kSeconds;
    while (secondsLeft != 0) {
        // Taken off before the label is written, so the first text is 00:29, and 00:00 stands for
        // the last second before the flag falls.
        secondsLeft -= 1;
        SetLabel(timerText, TimeText(secondsLeft));
        co_await rn::Wait(1.0f);
    }
    // The label keeps showing 00:00.
    GlobalGameBools::infiniteAbility = false;
    SetRequestable(true);
}

void InfiniteAbility::SetRequestable(bool requestable) {
    if (rn::Button* request = button.Get()) {
        request->SetInteractable(requestable);
    }
}
