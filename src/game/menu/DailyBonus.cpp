#include "game/menu/DailyBonus.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/frame/EventSender.h"
#include "game/frame/GameClock.h"
#include "game/menu/RewardFlight.h"
#include "game/save/SaturatingAdd.h"
#include "game/save/SaveController.h"

namespace {

// An edited record's run stops growing before its coins could overflow.
constexpr int kLongestStreak = std::numeric_limits<int>::max() / DailyBonus::kCoinsPerDay;

// The run goes on only from a bonus taken yesterday; a gap, or none taken yet, starts it afresh.
int StreakOffered(const SaveObject& save, std::chrono::local_days today) {
    if (save.lastDailyBonusDate != DateText(today - std::chrono::days{1})) {
        return 1;
    }
    return std::clamp(save.consecutiveDays, 0, kLongestStreak - 1) + 1;
}

}  // namespace

void DailyBonus::OnEnable() {
    subscriptions_.Connect(EventSender::receivData, this, &DailyBonus::GetDailyBonus);
    clicks_.Add(button, [this] { GiveDailyReward(); });
}

void DailyBonus::OnDisable() {
    subscriptions_.DisconnectAll();
    clicks_.Clear();
}

void DailyBonus::GetDailyBonus(SaveObject save) {
    const std::chrono::local_days today = DayOf(GameClock::Current().Now());
    currentDate = DateText(today);
    if (save.lastDailyBonusDate == currentDate) {
        Offer(false);
        rn::Log("Ежедневная награда уже получена сегодня.");
        return;
    }
    Offer(true);
    streak_ = StreakOffered(save, today);
    reward = streak_ * kCoinsPerDay;
    if (rn::Text* label = dailyBonus.Get()) {
        label->SetText("Daily bonus\n" + std::to_string(reward) + " coins");
    }
}

void DailyBonus::GiveDailyReward() {
    if (!offerOpen_) {
        return;
    }
    // Off at once, so a second click before the reloaded record arrives cannot pay again; the
    // panel stays while the coins fly from it.
    offerOpen_ = false;
    if (rn::Button* collect = button.Get()) {
        collect->SetInteractable(false);
    }
    FlyRewardIcons(IconTipe::Coin, kFlyingCoins, center ? *center : gameObject());
    EventSender::receiveUISound.Raise(SoundTipe::Coins);
    SaveObject& record = SaveController::saveObject;
    record.lastDailyBonusDate = currentDate;
    record.consecutiveDays = streak_;
    AddTo(record.coins, reward);
    rn::Log("Ежедневная " + std::to_string(reward) + " награда получена!");
    EventSender::saveData.Raise();
}

void DailyBonus::Offer(bool open) {
    offerOpen_ = open;
    if (rn::Canvas* panel = canvas.Get()) {
        panel->SetEnabled(open);
    }
    if (rn::Button* collect = button.Get()) {
        collect->SetInteractable(open);
    }
}
