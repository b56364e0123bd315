/*
 * Fills one row of the daily tasks from the live save record and pays the reward out when its
 * button is clicked. SetUpTask has to store the task's name first, because task() finds the
 * record's entry by that name for both the display and the payout. Changes go into the shared
 * record before saveData is raised, so its listeners meet the finished state.
 */
#include "game/menu/TaskRoot.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/EventSender.h"
#include "game/menu/ButtonAnimation.h"
#include "game/menu/RewardFlight.h"
#include "game/save/SaturatingAdd.h"
#include "game/save/SaveController.h"

namespace {

// A bar this full counts as complete for the button.
constexpr float kFullBar = 0.98f;

// A target of zero or less (an edited record) shows as reached rather than dividing by it.
float ShareDone(const CurrentTask& entry) {
    if (entry.maxDaily <= 0) {
        return 1.0f;
    }
    // With 3 of 4 done the share is 0.75; a count past the target, such as 6 of 4, is held at 1.
    return std::clamp(static_cast<float>(entry.currentDaily) / static_cast<float>(entry.maxDaily), 0.0f,
                      1.0f);
}

}  // namespace

void TaskRoot::OnEnable() {
    // OnDisable clears this wiring again, so switching the row off and on does not pile up
    // handlers that would each pay.
    clicks_.Add(getTaskReward, [this] { GetRewardForTask(); });
}

void TaskRoot::OnDisable() {
    clicks_.Clear();
}

CurrentTask* TaskRoot::task() const {
    return SaveController::saveObject.FindTask(currentTaskName);
}

void TaskRoot::SetUpTask(const rn::Sprite& spr, const std::string& name) {
    currentTaskName = name;
    // Reset before the lookup, so a row whose task is not in the record yet does not keep the
    // previous task's count.
    currentNumber = 0;
    const CurrentTask* entry = task();
    if (!entry) {
        // The row fills in when the record with the new task is announced.
        SaveController::saveObject.UpdateTasklList(name, 0);
        EventSender::saveData.Raise();
        return;
    }
    ShowTask(*entry, spr);
}

void TaskRoot::ShowTask(const CurrentTask& entry, const rn::Sprite& spr) {
    if (rn::Text* label = reward.Get()) {
        label->SetText(std::to_string(entry.reward));
    }
    if (rn::Image* picture = taskImage.Get()) {
        picture->SetSprite(spr);
    }
    currentNumber = entry.currentDaily;
    const float share = ShareDone(entry);
    if (rn::Image* bar = barImage.Get()) {
        bar->SetFillAmount(share);
    }
    if (rn::Image* icon = rewardIcon.Get()) {
        icon->SetSprite(entry.rewardTipe <= kLastGemTipe ? icons.gem : icons.coin);
    }
    if (entry.taskDone) {
        if (rn::Text* label = taskName.Get()) {
            label->SetText("Get Reward For Task!");
        }
        rn::LogWarning("Get Reward For Task!");
        SetCollectable(true);
    } else {
        if (rn::Text* label = taskName.Get()) {
            label->SetText(std::to_string(currentNumber) + " / " + std::to_string(entry.maxDaily));
        }
        const bool full = share >= kFullBar;
        SetCollectable(full);
        rn::LogWarning(full ? "Task Done" : "Task not complete");
    }
    if (ButtonAnimation* feedback = gameObject().GetComponentInChildren<ButtonAnimation>(true)) {
        feedback->RotationAnimation(entry.taskDone);
    }
}

void TaskRoot::GetRewardForTask() {
    const CurrentTask* entry = task();
    if (!entry || !entry->taskDone) {
        // Reached when the task has left the record or is not marked done; nothing is paid and the
        // record stays as it was.
        rn::LogError("Task Error!");
        return;
    }
    // Collected once: the row stays off until the reloaded record rebuilds it.
    SetCollectable(false);
    // Amount and currency are copied out of the entry first, since it must not be read once the
    // record is updated and saved.
    const int amount = entry->reward;
    const bool inGems = entry->rewardTipe <= kLastGemTipe;
    FlyRewardIcons(inGems ? IconTipe::Gem : IconTipe::Coin, amount, gameObject());
    SaveObject& record = SaveController::saveObject;
    AddTo(inGems ? record.allGems : record.coins, amount);
    record.UpdateTasklList(currentTaskName, 0);
    EventSender::saveData.Raise();
}

void TaskRoot::SetCollectable(bool collectable) {
    if (rn::Button* button = getTaskReward.Get()) {
        button->SetInteractable(collectable);
    }
}
