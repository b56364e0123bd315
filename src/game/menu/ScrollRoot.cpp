/*
 * Runs one entry of the scroll list from its own copy of the save record. The copy comes from
 * SetUpScroll or the hub's receivData, and LoadScroll opens the scroll if the level allows.
 * ButtonFunction makes the entry the selected one, whether after a click, a purchase or the first
 * load. It raises receiveScrollInfo, which the entries hear too, so SetFrame moves the frame to
 * the entry with the announced name.
 */
#include "game/menu/ScrollRoot.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/frame/EventSender.h"
#include "game/frame/Palette.h"
#include "game/menu/ScrollContainer.h"
#include "game/save/SaveController.h"

void ScrollRoot::Awake() {
    if (frame) {
        frame->SetEnabled(false);
    }
}

void ScrollRoot::OnEnable() {
    subscriptions_.Connect(EventSender::receivData, this, &ScrollRoot::LoadScroll);
    subscriptions_.Connect(EventSender::updateScrollInfo, this, &ScrollRoot::UpdateScrollInfo);
    subscriptions_.Connect(EventSender::receiveScrollInfo, this, &ScrollRoot::SetFrame);
    if (scrollButton) {
        clickListener_ = scrollButton->onClick().AddListener([this] { ButtonFunction(); });
    }
}

void ScrollRoot::OnDisable() {
    subscriptions_.DisconnectAll();
    if (scrollButton) {
        scrollButton->onClick().RemoveListener(clickListener_);
    }
}

// The fields must be copied before LoadScroll runs, since it compares unlockLevel and scrollName
// with the record.
void ScrollRoot::SetUpScroll(const ScrollSO& scrollSO) {
    scrollName = scrollSO.scrollName;
    price = scrollSO.price;
    upgradePrice = scrollSO.upgradePrice;
    description = scrollSO.description;
    unlockLevel = scrollSO.unlockLevel;
    if (scrollIcon) {
        scrollIcon->SetSprite(scrollSO.scrollIcon);
    }
    // Created while a record was being announced, the entry did not hear it: take the live one.
    LoadScroll(SaveController::saveObject);
}

void ScrollRoot::LoadScroll(SaveObject so) {
    saves = std::move(so);
    // Reaching the level is enough: unlockLevel 3 opens at currentLevel 3. The Owned test keeps an
    // open scroll from being opened and announced again.
    if (saves.currentLevel >= unlockLevel && !Owned()) {
        // Not saved here: the next save stores it, and until then every visit opens it again.
        SaveController::saveObject.UnLockScroll(scrollName, upgradePrice);
        // The entry's copy must change too, or Owned below would still report a locked scroll and
        // the entry would show the lock.
        saves.UnLockScroll(scrollName, upgradePrice);
        EventSender::newScrollAvailable.Raise();
        rn::Log("Открыт новый свиток");
    }
    ShowStatus(Owned());
    if (firstLoad && scrollContainer && !scrollContainer->scrolls.empty() &&
        scrollContainer->scrolls.front().scrollName == scrollName) {
        // Cleared so that later record announcements do not take the selection back to the first
        // scroll.
        firstLoad = false;
        ButtonFunction();
    }
}

void ScrollRoot::ButtonFunction() {
    EventSender::receiveUISound.Raise(SoundTipe::ScrollSound);
    const Sprite icon = IconName(scrollIcon ? scrollIcon->sprite() : rn::Sprite{});
    const bool owned = Owned();
    ShowStatus(owned);
    // Owned has just found this scroll in the same copy, so the pointer is not null here. An owned
    // scroll shows its current upgrade cost, a locked one its opening price.
    const int shownPrice = owned ? saves.FindScrollInfo(scrollName)->upgradeCost : price;
    EventSender::receiveScrollInfo.Raise(scrollName, owned, shownPrice, icon, saves, description,
                                         unlockLevel);
    // This is the base price from the catalogue, not the cost shown above; ScrollUpgradeManager
    // stores it.
    EventSender::scrollUpdatePrice.Raise(upgradePrice);
}

void ScrollRoot::UpdateScrollInfo(ScrollsName name) {
    // Every enabled entry hears this event. Without the test each would select itself in turn.
    if (name != scrollName) {
        return;
    }
    // The purchase changed the live record after the last announcement: show it as it is now.
    saves = SaveController::saveObject;
    ButtonFunction();
}

void ScrollRoot::SetFrame(ScrollsName name, bool, int, Sprite, const SaveObject&, const std::string&, int) {
    if (frame) {
        frame->SetEnabled(name == scrollName);
    }
}

bool ScrollRoot::Owned() const {
    // Looks in the entry's copy, so a change to the live record shows only after LoadScroll or
    // UpdateScrollInfo has renewed it.
    return saves.FindScrollInfo(scrollName) != nullptr;
}

void ScrollRoot::ShowStatus(bool owned) {
    if (!open) {
        return;
    }
    if (owned) {
        open->SetSprite(tick);
        open->SetColor(Palette::kOwned);
    } else {
        open->SetSprite(locker);
        // The colour has to be set back, or an entry that once showed the tick would keep its tint
        // on the lock.
        open->SetColor(glm::vec4(1.0f));
    }
}
