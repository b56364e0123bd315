/*
 * Connects the menu's labels and buttons to the shared save record through events. Awake raises
 * updateData; when a record arrives by receivData, UpdateUI fills in the balances and, after a
 * delay, swaps the loading label for the main canvas. Purchases and rewards change
 * SaveController::saveObject in place and then raise saveData, which also leads back to
 * BalancesSaved and so refreshes the labels.
 */
#include "game/menu/MenuUI.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/DailyTask.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"
#include "game/menu/PurchaseRefusal.h"
#include "game/save/SaturatingAdd.h"
#include "game/save/SaveController.h"

namespace {

constexpr float kShowMenuDelay = 0.5f;
constexpr float kSignScale = 1.1f;
constexpr float kSignPulseSeconds = 0.1f;

}  // namespace

void MenuUI::Awake() {
    // Offers paid with an advertisement stay hidden while the game is in test.
    if (rn::Button* button = freeGems.Get()) {
        button->gameObject().SetActive(!GlobalGameBools::gameInTest);
    }
    // Alone in its row, the Buy button takes the middle of it.
    if (rn::Button* buy = buyGems.Get(); buy && GlobalGameBools::gameInTest) {
        if (auto* place = buy->gameObject().GetComponent<rn::RectTransform>()) {
            place->SetAnchoredPosition({0.0f, place->anchoredPosition().y});
        }
    }
    if (rn::Image* badge = sign.Get()) {
        badge->SetEnabled(false);
    }
    // A level may have been left while paused.
    rn::Time::timeScale = 1.0f;
    EventSender::updateData.Raise();
}

// Everything connected here is undone in OnDisable; otherwise enabling the menu again would
// connect the handlers twice, and one click could buy twice.
void MenuUI::OnEnable() {
    subscriptions_.Connect(EventSender::receivData, this, &MenuUI::UpdateUI);
    subscriptions_.Connect(EventSender::saveData, this, &MenuUI::BalancesSaved);
    subscriptions_.Connect(EventSender::newScrollAvailable, this, &MenuUI::ShowSign);
    subscriptions_.Connect(EventSender::awardIssuing, this, &MenuUI::GetFreeCrystals);
    clicks_.Add(buttonDelSaves, [this] { AskDelSaves(); });
    clicks_.Add(buttonQuit, [this] { Exit(); });
    clicks_.Add(buyGems, [this] { BuyGems(); });
    clicks_.Add(freeGems, [this] { FreeGemsRequest(); });
    clicks_.Add(buttonDelYes, [this] { AnswerDelSaves(true); });
    clicks_.Add(buttonDelNo, [this] { AnswerDelSaves(false); });
}

void MenuUI::OnDisable() {
    subscriptions_.DisconnectAll();
    clicks_.Clear();
}

// For a tutorial record it returns before anything is shown, so the loading label stays up and no
// advertisement is asked for.
void MenuUI::UpdateUI(SaveObject saveObject) {
    // The training level is about to start instead.
    if (saveObject.tutorial) {
        return;
    }
    ShowBalances(saveObject);
    EventSender::showAd.Raise(AdRewardTipe::InterstitialAd);
    Invoke([this] { TurnOnMainCanvas(); }, kShowMenuDelay);
}

void MenuUI::LateUpdate() {
    if (PurchaseRefusal* refused = gemsRefusal.Get()) {
        // Checked every frame, so the colour follows the coins whatever changed them. The limit
        // matches the one in BuyGems: 50 coins are enough, 49 are not.
        refused->ShowPrice(SaveController::saveObject.coins >= kGemsPrice);
    }
}

void MenuUI::ShowBalances(const SaveObject& record) {
    if (rn::Text* label = coins.Get()) {
        label->SetText(std::to_string(record.coins));
    }
    if (rn::Text* label = gems.Get()) {
        label->SetText(std::to_string(record.allGems));
    }
}

void MenuUI::BalancesSaved() {
    if (!SaveController::saveObject.tutorial) {
        ShowBalances(SaveController::saveObject);
    }
}

void MenuUI::TurnOnMainCanvas() {
    if (rn::Canvas* canvas = main.Get()) {
        canvas->SetEnabled(true);
    }
    if (rn::Text* label = loading.Get()) {
        label->SetEnabled(false);
    }
}

// A toggle: the same call opens and closes the window. BuyGems and FreeGemsRequest use it to close
// the window after a click, and would open it if it were closed.
void MenuUI::TurnOnBuyGamsCanvas() {
    EventSender::receiveUISound.Raise(SoundTipe::ButtonSound);
    if (rn::Canvas* canvas = buyGams.Get()) {
        canvas->SetEnabled(!canvas->enabled());
    }
}

void MenuUI::BuyGems() {
    SaveObject& record = SaveController::saveObject;
    // Checked before anything is changed, so a refused purchase leaves the record alone and the
    // window open. With 60 coins and the default gemsForAd, a purchase leaves 10 coins and adds 15
    // gems.
    if (record.coins < kGemsPrice) {
        EventSender::receiveUISound.Raise(SoundTipe::ErrorSound);
        if (PurchaseRefusal* refused = gemsRefusal.Get()) {
            refused->Refuse("Not enough coins");
        }
        return;
    }
    EventSender::receiveUISound.Raise(SoundTipe::Coins);
    AddTo(record.coins, -kGemsPrice);
    AddTo(record.allGems, gemsForAd);
    ReportGems(record);
    // Raised after the coins, the gems and the task have all changed, so that listeners find the
    // whole purchase in the record.
    EventSender::saveData.Raise();
    rn::Log("Кристаллы куплены!");
    TurnOnBuyGamsCanvas();
}

// Only asks for the advertisement. The gems are added in GetFreeCrystals, once awardIssuing
// reports the FreeGams reward.
void MenuUI::FreeGemsRequest() {
    EventSender::showAd.Raise(AdRewardTipe::FreeGams);
    TurnOnBuyGamsCanvas();
}

void MenuUI::GetFreeCrystals(AdRewardTipe tipe) {
    // awardIssuing carries the kind of reward, and other kinds are not this menu's to pay.
    if (tipe != AdRewardTipe::FreeGams) {
        return;
    }
    SaveObject& record = SaveController::saveObject;
    AddTo(record.allGems, gemsForAd);
    ReportGems(record);
    EventSender::saveData.Raise();
    rn::Log("Кристаллы получены!");
}

// A "Gems" task that is complete but not collected yet would be renewed by the report, and its
// earned reward lost; the report waits until the player has collected it.
void MenuUI::ReportGems(SaveObject& record) const {
    const std::string_view task = DailyTaskName(DailyTask::Gems);
    // Without an entry for the task the report still goes ahead; only a finished entry holds it
    // back.
    if (const CurrentTask* entry = record.FindTask(task); entry && entry->taskDone) {
        return;
    }
    record.UpdateTasklList(std::string(task), gemsForAd);
}

void MenuUI::ShowSign() {
    rn::Image* badge = sign.Get();
    if (!badge) {
        return;
    }
    badge->SetEnabled(true);
    // Every record announced before the opening is saved announces the scroll again: one pulse is enough.
    if (!signPulse_.IsActive()) {
        // Loops without end, growing for 0.1 seconds and shrinking for 0.1, so the tween stays
        // active and later announcements find it running.
        signPulse_ = rn::Tweens::Scale(badge->transform(), kSignScale, kSignPulseSeconds)
                         .SetLoops(-1, rn::LoopType::Yoyo);
    }
}

void MenuUI::AskDelSaves() {
    rn::Canvas* question = deleteConfirm.Get();
    if (!question) {
        rn::LogWarning("MenuUI: no question to confirm the deletion with; the save is kept.");
        return;
    }
    EventSender::receiveUISound.Raise(SoundTipe::ButtonSound);
    question->SetEnabled(true);
}

// Either answer closes the question. Yes goes on to DelSaves, which raises deleteData and leaves
// the erasing to its listeners.
void MenuUI::AnswerDelSaves(bool erase) {
    if (rn::Canvas* question = deleteConfirm.Get()) {
        question->SetEnabled(false);
    }
    if (erase) {
        DelSaves();
    }
}

void MenuUI::DelSaves() {
    EventSender::deleteData.Raise();
}

void MenuUI::Exit() {
    rn::Engine::Get().Quit();
}
