/*
 * Turns the events of a level into counts, label texts and, when the counts say so, the gameOver
 * event. Start announces the saved record and TakeRecord fills the counters from it; after that,
 * moves, throws and defeats change them one event at a time. The level's earnings gather in
 * coinsReward and gemsReward, apart from the record, until SaveResult adds them to it. An ending
 * found here is raised as an event, which this class hears too: ShowGameResult then starts the
 * result screen.
 */
#include "game/hud/UIUpdateManager.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/HudIcons.h"
#include "game/frame/AbilityRows.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"
#include "game/hud/Analytics.h"
#include "game/hud/HudLabels.h"
#include "game/hud/PromptNumber.h"
#include "game/save/SaturatingAdd.h"
#include "game/save/SaveController.h"

namespace {

// Before the combo multiplier, which applies to coins but not to gems.
constexpr int kCoinsPerGuard = 50;
constexpr int kGemsPerGuard = 5;
constexpr int kTrainingSupplies = 100;

// Scales the label up and back twice, then leaves it at its own size and calls `done`.
void Pulse(const rn::Ref<rn::Text>& label, float scale, float seconds, std::function<void()> everyStep,
           std::function<void()> done) {
    // Without a label nothing is animated and `done` is never called, so `done` should do no more
    // than tidy up the label.
    rn::Text* text = label.Get();
    if (!text) {
        return;
    }
    rn::Transform& transform = text->transform();
    rn::Tweens::Scale(transform, scale, seconds)
        .SetLoops(2, rn::LoopType::Yoyo)
        .OnUpdate(std::move(everyStep))
        .OnComplete([&transform, done = std::move(done)] {
            transform.SetLocalScale(glm::vec3(1.0f));
            done();
        });
}

bool OwnsScroll(const SaveObject& record, ScrollsName scroll) {
    return record.FindScrollInfo(scroll) != nullptr;
}

}  // namespace

// Clearing gameStart makes the next TakeRecord the first taking, which zeroes the level's
// earnings. The time scale is global, so a value left by an earlier scene would otherwise still
// apply.
void UIUpdateManager::Awake() {
    gameStart = false;
    SetLabel(count, "");
    if (rn::Canvas* ui = canvasUI.Get()) {
        ui->SetEnabled(false);
    }
    rn::Time::timeScale = 1.0f;
}

void UIUpdateManager::OnEnable() {
    subscriptions_.Connect(EventSender::receivData, this, &UIUpdateManager::GetData);
    subscriptions_.Connect(EventSender::receiveJump, this, &UIUpdateManager::UpdateJumpsCount);
    subscriptions_.Connect(EventSender::kunaiInstalled, this, &UIUpdateManager::UpdateKunaiCount);
    subscriptions_.Connect(EventSender::smokeBombInstalled, this, &UIUpdateManager::UpdateSmokeBombCount);
    subscriptions_.Connect(EventSender::enemyInit, this, &UIUpdateManager::UpdateEnemyCount);
    subscriptions_.Connect(EventSender::gameOver, this, &UIUpdateManager::ShowGameResult);
    subscriptions_.Connect(EventSender::saveResult, this, &UIUpdateManager::SaveResult);
    subscriptions_.Connect(EventSender::playerInstalled, this, &UIUpdateManager::TurnOffLevelName);
    subscriptions_.Connect(EventSender::receiveAbility, this, &UIUpdateManager::SetUpCurrentAbility);
    subscriptions_.Connect(EventSender::awardIssuing, this, &UIUpdateManager::DoubleReward);
    subscriptions_.Connect(EventSender::extraCrystal, this, &UIUpdateManager::UpdateGamsCount);
    subscriptions_.Connect(EventSender::buttonTipe, this, &UIUpdateManager::ButtonComand);
    subscriptions_.Connect(EventSender::showAd, this, &UIUpdateManager::CurrentAdTipe);
    subscriptions_.Connect(EventSender::receivePrompt, this, &UIUpdateManager::LessonStarted);
}

void UIUpdateManager::OnDisable() {
    subscriptions_.DisconnectAll();
}

void UIUpdateManager::Start() {
    // Every listener of the scene takes the live record, this one included.
    EventSender::receivData.Raise(SaveController::saveObject);
    GetData(SaveController::saveObject);
}

// An announced record always refills the move, kunai and bomb counters, even in the middle of a
// level.
void UIUpdateManager::GetData(SaveObject record) {
    TakeRecord(record, true);
}

void UIUpdateManager::TakeRecord(const SaveObject& record, bool refillCounters) {
    const bool firstTaking = !gameStart;
    if (firstTaking) {
        gameStart = true;
        gemsReward = 0;
        coinsForJump = 0;
        coinsReward = 0;
        usedJumps = 0;
        SetLabel(combo, "");
    }
    // The totals shown include what this level has earned so far.
    allCoins = SaturatingAdd(record.coins, coinsReward);
    SetLabel(coins, std::to_string(allCoins));
    gem = SaturatingAdd(record.allGems, gemsReward);
    SetLabel(gems, std::to_string(gem));

    // Choosing an ability takes the record too, but without a refill: otherwise each change of
    // ability would give back the moves, kunai and bombs already spent.
    const bool fill = refillCounters || firstTaking;
    if (fill) {
        // jumpsMax stays as the mark that UpdateJumpsCount compares with and that the stars are
        // reckoned from.
        jumpsCount = jumpsMax = record.jumps;
    }
    // Writes the shared flags that say which abilities can be used; a row without a flag is passed
    // over. Training unlocks them all, whatever the record owns.
    for (const AbilityRow& row : kAbilityRows) {
        if (row.usable) {
            *row.usable = GlobalGameBools::trainLevel || OwnsScroll(record, row.scroll);
        }
    }
    if (GlobalGameBools::trainLevel) {
        if (fill) {
            kunaiCount = bombCount = kTrainingSupplies;
        }
        SetLabel(combo, "Defeat all enemies on the level!");
        currentLevel = 0;
    } else {
        if (fill) {
            kunaiCount = record.maxKunai;
            bombCount = record.maxSmokeBomb;
        }
        // The record counts levels from 0 and the screen from 1: a stored 4 is shown as level 5. A
        // levelNumber above 0 takes precedence.
        currentLevel = levelNumber > 0 ? levelNumber : SaturatingAdd(record.currentLevel, 1);
        // The heading shares its label with the combo, so it is written only until
        // TurnOffLevelName enables this canvas; later takings would otherwise cover the combo. A
        // missing canvas counts as not yet enabled.
        const rn::Canvas* ui = canvasUI.Get();
        if (!ui || !ui->enabled()) {
            SetLabel(combo, LevelHeading());
        }
    }
    Analytics::GameStarted(std::to_string(currentLevel));
}

// "Level 5: The lure", and the hint under it in smaller type.
std::string UIUpdateManager::LevelHeading() const {
    std::string heading = "Level " + std::to_string(currentLevel);
    if (!levelTitle.empty()) {
        heading += ": " + levelTitle;
    }
    if (!levelHint.empty()) {
        heading += "\n<size=55%>" + levelHint + "</size>";
    }
    return heading;
}

void UIUpdateManager::TurnOffLevelName() {
    // Enabling the canvas also tells TakeRecord to stop writing the level heading.
    if (rn::Canvas* ui = canvasUI.Get()) {
        ui->SetEnabled(true);
    }
    SetLabel(combo, "");
}

void UIUpdateManager::SetUpCurrentAbility(AbilityTipe ability, Sprite) {
    // The event's sprite names the picture only; the counter draws its own of the same ability.
    if (rn::Image* icon = abilityIcon.Get()) {
        icon->SetSprite(HudIcons::Ability(ability));
    }
    // Must come before the switch, which reads the usable flags this call brings up to date.
    TakeRecord(SaveController::saveObject, false);
    switch (ability) {
        case AbilityTipe::Attack:
            ShowCount("Total moves\n", jumpsCount);
            break;
        case AbilityTipe::Knife:
            // The flag is read without a null check, so the Knife and SmokeBomb rows must each
            // have one, although TakeRecord accepts rows without.
            if (*RowOf(ability).usable) {
                ShowCount("Total kunai\n", kunaiCount);
            } else {
                SetLabel(count, "-/-");
            }
            break;
        case AbilityTipe::SmokeBomb:
            if (*RowOf(ability).usable) {
                ShowCount("Total bomb\n", bombCount);
            } else {
                SetLabel(count, "-/-");
            }
            break;
    }
}

void UIUpdateManager::UpdateJumpsCount(int jumps, int) {
    jumpsCount = jumps;
    // A count equal to jumpsMax is a full supply, not a move made. The move that brings the count
    // to 0 is not added either: from 3 moves, reports of 2, 1 and 0 leave usedJumps at 2.
    if (jumps != jumpsMax && jumps >= 1) {
        usedJumps += 1;
    } else if (jumps < 1 && enemysCount >= 1) {
        EventSender::gameOver.Raise(false, "No moves left!");
    }
    ShowCount("Total moves\n", jumpsCount);
    // A combo lasts from its first defeat to the next report of moves. The flag is set only by a
    // defeat, so a report without one before it leaves the label's other texts alone.
    if (comboFlag) {
        comboFlag = false;
        comboCount = 0;
        coinsForJump = 0;
        SetLabel(combo, "");
    }
}

void UIUpdateManager::UpdateKunaiCount(glm::vec3) {
    // The count stops at 0 and is not lowered while abilities are infinite, but it is shown either
    // way.
    if (!GlobalGameBools::infiniteAbility && kunaiCount > 0) {
        kunaiCount -= 1;
    }
    ShowCount("Total kunai\n", kunaiCount);
}

void UIUpdateManager::UpdateSmokeBombCount(bool activate) {
    if (!activate) {
        return;
    }
    // Infinite abilities spare the kunai, not the bombs.
    if (bombCount > 0) {
        bombCount -= 1;
    }
    ShowCount("Total bomb\n", bombCount);
}

// One event serves both ways: true registers a guard, false reports a defeat. For a defeat the
// combo must be raised before UpdateCoinsCount, which multiplies by it.
void UIUpdateManager::UpdateEnemyCount(bool registered) {
    if (registered) {
        enemysCount += 1;
        // Each registration restarts the tally, so the number SaveResult reports covers only the
        // defeats after the latest guard appeared.
        enemysDefeat = 0;
        return;
    }
    enemysCount -= 1;
    enemysDefeat += 1;
    comboFlag = true;
    UpdateComboCount();
    coinsForJump += kCoinsPerGuard;

    // Raised before this guard is paid for, yet its reward still reaches the result screen:
    // GameResult waits out its delay before it reads the totals.
    WinIfCleared();
    // Cannot follow a win from the same defeat, since WinIfCleared needs no guards left and this
    // needs at least one.
    if (jumpsCount <= 0 && enemysCount >= 1) {
        EventSender::gameOver.Raise(false, "No moves left!");
    }
    UpdateCoinsCount();
    UpdateGamsCount(kGemsPerGuard);
}

// The training's guards come lesson by lesson, so a field cleared before the last lesson is over is
// only a pause between lessons.
void UIUpdateManager::WinIfCleared() {
    // Having 0 moves left still wins, so the last move may clear the field.
    if (jumpsCount >= 0 && enemysCount <= 0 && (!GlobalGameBools::trainLevel || trainingOver)) {
        EventSender::gameOver.Raise(true, "Mission success!");
    }
}

// The lesson after the last one is the training's end.
void UIUpdateManager::LessonStarted(int lesson) {
    // trainingOver lets this pass only once. If guards are still standing then, the win comes
    // later, from the defeat of the last one.
    if (GlobalGameBools::trainLevel && lesson >= kPromptCount && !trainingOver) {
        trainingOver = true;
        WinIfCleared();
    }
}

void UIUpdateManager::UpdateComboCount() {
    comboCount += 1;
    const std::string text = "Combo x" + std::to_string(comboCount);
    SetLabel(combo, text);
    // Every step writes the text again, so a label cleared or changed during the pulse shows the
    // combo until the pulse ends and empties it.
    Pulse(
        combo, 1.2f, 0.3f, [this, text] { SetLabel(combo, text); }, [this] { SetLabel(combo, ""); });
}

void UIUpdateManager::UpdateCoinsCount() {
    // The n-th guard of one move pays n times as much.
    coinsForJump *= comboCount;
    // Three guards in one move pay 50, 100 and 150, so 300 in all. GameResult calls this once more
    // with nothing pending, which adds 0.
    coinsReward += coinsForJump;
    allCoins += coinsForJump;
    SetLabel(coins, "+ " + std::to_string(coinsForJump));
    // The total is read when the pulse ends, not when it starts, so coins earned in between are
    // included.
    Pulse(
        coins, kCounterPulse, 0.15f, [] {}, [this] { SetLabel(coins, std::to_string(allCoins)); });
    // Back to zero so that the next guard's 50 is multiplied alone, not together with coins
    // already paid.
    coinsForJump = 0;
}

// Serves both the fixed gems of a defeat and the extraCrystal event. It raises the shown total and
// the level's earnings together, so a later TakeRecord arrives at the same total.
void UIUpdateManager::UpdateGamsCount(int gemsFound) {
    gem += gemsFound;
    gemsReward += gemsFound;
    SetLabel(gems, std::string(1, '+').append(std::to_string(gemsFound)));
    Pulse(
        gems, kCounterPulse, 0.15f, [] {}, [this] { SetLabel(gems, std::to_string(gem)); });
}

void UIUpdateManager::ShowCount(const std::string& what, int amount) {
    SetLabel(count, what + std::to_string(amount));
}
