/*
 * Fills and opens the in-game offer window and turns its buttons into events; nothing is paid or
 * granted here. A scroll offer is put together by two events: GetScrollName sets the scroll and
 * its price without opening anything, while ShowPopUpUpdateAbility sets the words and picture and
 * opens the window. The two HUD buttons open the yes/no offers directly. The kind and the scroll
 * last set stay in the fields, where ShowReward, GetScrollForAd and BuyScroll read them once a
 * button is clicked.
 */
#include "game/hud/RewardPopUp.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/frame/EnumList.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"
#include "game/hud/AbilityIcons.h"
#include "game/hud/HudLabels.h"
#include "game/menu/ScrollContainer.h"
#include "game/save/SaveController.h"

namespace {

void SetPicture(const rn::Ref<rn::Image>& image, const rn::Sprite& sprite) {
    if (rn::Image* target = image.Get()) {
        target->SetSprite(sprite);
    }
}

}  // namespace

void RewardPopUp::Awake() {
    SetShown(BuyFree_buttons, false);
    SetShown(YN_buttons, false);
    if (rn::Canvas* canvas = popUpCanvas.Get()) {
        canvas->SetEnabled(false);
    }
    // Training hides both HUD offers and returns early, so buttonFree keeps the state the scene
    // gave it.
    if (GlobalGameBools::trainLevel) {
        SetShown(buttonInfinityAbility, false);
        SetShown(buttonResetPosition, false);
        return;
    }
    const bool adOffers = !GlobalGameBools::gameInTest;
    SetShown(buttonFree, adOffers);
    SetShown(buttonInfinityAbility, adOffers);
    SetShown(buttonResetPosition, adOffers);
}

void RewardPopUp::OnEnable() {
    // Connected on enabling and dropped in OnDisable, so a component switched off and on again
    // does not answer an event twice.
    subscriptions_.Connect(EventSender::showInGamePopUp, this, &RewardPopUp::ShowPopUpUpdateAbility);
    subscriptions_.Connect(EventSender::receiveScrollName, this, &RewardPopUp::GetScrollName);
    clicks_.Add(buttonResetPosition, [this] { ShowPopUpResetPosition(); });
    clicks_.Add(buttonInfinityAbility, [this] { ShowPopUpInfinityAbility(); });
    clicks_.Add(buttonYes, [this] { ShowReward(); });
    clicks_.Add(buttonNo, [this] { ClosePopUp(); });
    clicks_.Add(buttonClose, [this] { ClosePopUp(); });
    clicks_.Add(buttonFree, [this] { GetScrollForAd(); });
    clicks_.Add(buttonBuy, [this] { BuyScroll(); });
}

void RewardPopUp::OnDisable() {
    subscriptions_.DisconnectAll();
    clicks_.Clear();
}

void RewardPopUp::GetScrollName(ScrollsName name) {
    currentScrollName = name;
    // Cleared first: BuyScroll prefers this entry, so a leftover one would put the previous
    // scroll's upgrade cost on a scroll that is not owned.
    scrollInfo.reset();
    if (const ScrollInfo* owned = SaveController::saveObject.FindScrollInfo(name)) {
        // A copy, so BuyScroll raises the cost the label shows even if the record changes while
        // the window is open.
        scrollInfo = *owned;
        SetPicture(buttonBuyIcon, adRewardIconSprite[3]);
        SetLabel(priceText, std::to_string(scrollInfo->upgradeCost));
        return;
    }
    const ScrollSO* entry = scrollContainer ? scrollContainer->Find(name) : nullptr;
    SetPicture(buttonBuyIcon, adRewardIconSprite[2]);
    // A scroll missing from the catalogue has no price to show, and cannot be bought.
    SetLabel(priceText, entry ? std::to_string(entry->price) : std::string());
}

void RewardPopUp::ShowPopUpUpdateAbility(AdRewardTipe kind, std::string message, Sprite icon) {
    adRewardTipe = kind;
    SetLabel(text, std::move(message));
    // A name without a picture leaves the previous offer's icon in place.
    if (const rn::Sprite* picture = AbilityIcons::Named(icon)) {
        SetPicture(adRewardIcon, *picture);
    }
    Open(false);
}

void RewardPopUp::ShowPopUpResetPosition() {
    adRewardTipe = AdRewardTipe::ResetPlayerPosition;
    SetLabel(text, "Change player position?");
    SetPicture(adRewardIcon, adRewardIconSprite[0]);
    Open(true);
}

void RewardPopUp::ShowPopUpInfinityAbility() {
    adRewardTipe = AdRewardTipe::InfinityAbility;
    SetPicture(adRewardIcon, adRewardIconSprite[1]);
    SetLabel(text, "Get\n30 sec. infinite abilities?");
    Open(true);
}

void RewardPopUp::Open(bool yesNo) {
    SetShown(BuyFree_buttons, !yesNo);
    SetShown(YN_buttons, yesNo);
    if (rn::Canvas* canvas = popUpCanvas.Get()) {
        canvas->SetEnabled(true);
    }
}

// Leaves adRewardTipe, currentScrollName and scrollInfo alone: ShowReward and GetScrollForAd close
// the window first and raise their events from these fields afterwards.
void RewardPopUp::ClosePopUp() {
    if (rn::Canvas* canvas = popUpCanvas.Get()) {
        canvas->SetEnabled(false);
    }
    SetLabel(text, "");
}

void RewardPopUp::ShowReward() {
    ClosePopUp();
    EventSender::showAd.Raise(adRewardTipe);
}

void RewardPopUp::GetScrollForAd() {
    ClosePopUp();
    EventSender::getScrollForAd.Raise(currentScrollName);
}

// An owned scroll goes for its upgrade cost, one not owned for its catalogue price. If there is
// neither, the price stays empty, no event is raised and the click only closes the window; a price
// of 0 is still a price and is raised.
void RewardPopUp::BuyScroll() {
    std::optional<int> price;
    if (scrollInfo) {
        price = scrollInfo->upgradeCost;
    } else if (const ScrollSO* entry = scrollContainer ? scrollContainer->Find(currentScrollName) : nullptr) {
        price = entry->price;
    }
    if (price) {
        EventSender::buyScroll.Raise(currentScrollName, *price);
        rn::LogWarning("Scroll offer: " + std::string(EnumName(currentScrollName)) + " for " +
                       std::to_string(*price));
    }
    ClosePopUp();
}

void RewardPopUp::SetShown(const rn::Ref<rn::GameObject>& object, bool shown) {
    if (rn::GameObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

void RewardPopUp::SetShown(const rn::Ref<rn::Button>& button, bool shown) {
    if (rn::Button* target = button.Get()) {
        target->gameObject().SetActive(shown);
    }
}
