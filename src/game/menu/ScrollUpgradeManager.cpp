/*
 * Carries out purchase and reward requests on the live save record. A purchase is done in one call
 * of BuyScrollUpDate. A free scroll takes two steps: GetScrollForAd notes the scroll and asks for
 * the advertisement, and GetFreeScroll acts when the award event arrives. Between the steps the
 * request lives in scrollsName and freeScroll, which the next request overwrites. Completed
 * changes end in Announce, which saves the record and tells the scroll list.
 */
#include "game/menu/ScrollUpgradeManager.h"

#include "game/frame/EventSender.h"
#include "game/frame/SingleInstance.h"
#include "game/menu/ScrollContainer.h"
#include "game/save/SaturatingAdd.h"
#include "game/save/SaveController.h"

namespace {

// Returned by reference, so changes made through it reach the live record at once.
SaveObject& Record() {
    return SaveController::saveObject;
}

bool Owned(ScrollsName scroll) {
    return Record().FindScrollInfo(scroll) != nullptr;
}

// Every upgrade adds the same step, without limit.
void UpgradeCharacteristic(SaveObject& record, ScrollsName scroll) {
    switch (scroll) {
        case ScrollsName::Speed:
            record.speed += 0.1f;
            break;
        case ScrollsName::Length:
            record.maxLength += 1.25f;
            break;
        case ScrollsName::StealthDistance:
            // The one characteristic that improves by shrinking: an upgrade takes 5.0 to 4.9.
            record.stealthDistance -= 0.1f;
            break;
        case ScrollsName::Attack:
            AddTo(record.jumps, 1);
            break;
        case ScrollsName::Reflections:
            AddTo(record.maxReflections, 1);
            break;
        case ScrollsName::Knife:
            AddTo(record.maxKunai, 1);
            break;
        case ScrollsName::SmokeBomb:
            AddTo(record.maxSmokeBomb, 1);
            break;
    }
}

void Refuse() {
    EventSender::receiveUISound.Raise(SoundTipe::ErrorSound);
}

// Call this after the record is fully changed: ScrollRoot answers updateScrollInfo by copying the
// live record and showing it.
void Announce(ScrollsName scroll) {
    EventSender::saveData.Raise();
    EventSender::updateScrollInfo.Raise(scroll);
}

}  // namespace

void ScrollUpgradeManager::Awake() {
    // Must come before OnEnable, which connects the handlers only for the object that holds
    // `instance`.
    ClaimSingleInstance(*this, instance);
}

void ScrollUpgradeManager::OnEnable() {
    // A copy on its way out must not answer requests, even for the rest of this frame.
    if (!IsTheInstance()) {
        return;
    }
    subscriptions_.Connect(EventSender::buyScroll, this, &ScrollUpgradeManager::BuyScrollUpDate);
    subscriptions_.Connect(EventSender::getScrollForAd, this, &ScrollUpgradeManager::GetScrollForAd);
    subscriptions_.Connect(EventSender::awardIssuing, this, &ScrollUpgradeManager::GetFreeScroll);
    subscriptions_.Connect(EventSender::scrollUpdatePrice, this, &ScrollUpgradeManager::ScrollUpdatePrice);
}

void ScrollUpgradeManager::OnDisable() {
    subscriptions_.DisconnectAll();
}

void ScrollUpgradeManager::ScrollUpdatePrice(int priceForUdate) {
    scrollUpdatePrice = priceForUdate;
}

void ScrollUpgradeManager::BuyScrollUpDate(ScrollsName name, int currentPrice) {
    // Marks the request as paid, replacing a free one that may still be waiting for its reward.
    freeScroll = false;
    scrollsName = name;
    SaveObject& record = Record();
    // Ownership decides both the action and the currency: gems upgrade an owned scroll, coins open
    // a locked one.
    if (Owned(scrollsName)) {
        // The check precedes every change, so a refusal leaves the record as it was and nothing is
        // saved. With 5 gems and a price of 5 the upgrade goes through and leaves 0.
        if (record.allGems < currentPrice) {
            Refuse();
            return;
        }
        UpgradeCharacteristic(record, scrollsName);
        AddTo(record.allGems, -currentPrice);
        record.UpgradeScroll(scrollsName);
    } else {
        if (record.coins < currentPrice) {
            Refuse();
            return;
        }
        AddTo(record.coins, -currentPrice);
        // currentPrice was the cost of opening. The scroll's upgrades start from the catalogue
        // price, which BaseUpgradePrice looks up by scrollsName, so that field must be set first.
        record.UnLockScroll(scrollsName, BaseUpgradePrice());
    }
    Announce(scrollsName);
}

void ScrollUpgradeManager::GetScrollForAd(ScrollsName name) {
    freeScroll = true;
    scrollsName = name;
    // Nothing in the record changes yet; that waits for the award event.
    EventSender::showAd.Raise(AdRewardTipe::FreeScroll);
}

void ScrollUpgradeManager::GetFreeScroll(AdRewardTipe tipe) {
    // The award event also serves other kinds of reward, which are not handled here.
    if (tipe != AdRewardTipe::FreeScroll) {
        return;
    }
    // Judged when the reward arrives, not when it was requested: a scroll opened in the meantime
    // is upgraded instead of being opened again.
    if (Owned(scrollsName)) {
        UpDateScrollParameters();
    } else {
        FreeScroll();
    }
}

void ScrollUpgradeManager::FreeScroll() {
    Record().UnLockScroll(scrollsName, BaseUpgradePrice());
    Announce(scrollsName);
}

// The reward upgrades the scroll of the last request. Only when a purchase request came between
// the advertisement and its reward is it paid, at the selected scroll's base price.
void ScrollUpgradeManager::UpDateScrollParameters() {
    if (!freeScroll && Record().allGems < scrollUpdatePrice) {
        Refuse();
        return;
    }
    SetNewParam();
}

// Does not check the balance: the caller must have done so when freeScroll is false. A free
// upgrade skips the payment, but still goes through UpgradeScroll and is announced like a paid
// one.
void ScrollUpgradeManager::SetNewParam() {
    SaveObject& record = Record();
    UpgradeCharacteristic(record, scrollsName);
    if (!freeScroll) {
        AddTo(record.allGems, -scrollUpdatePrice);
    }
    record.UpgradeScroll(scrollsName);
    Announce(scrollsName);
}

int ScrollUpgradeManager::BaseUpgradePrice() const {
    if (scrollContainer) {
        if (const ScrollSO* scroll = scrollContainer->Find(scrollsName)) {
            return scroll->upgradePrice;
        }
    }
    // Without a catalogue entry, the price last announced by the scroll screen stands in. It
    // belongs to the scroll selected there, which may be a different one.
    return scrollUpdatePrice;
}
