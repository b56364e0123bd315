/*
 * Shows the selected scroll on the detail panel and turns the panel's two buttons into hub events.
 * ScrollInfo receives a selection and stores its name, price and open state. BuyScroll, CanPay and
 * LateUpdate then work from those stored values. The panel changes no balance itself: it reads the
 * live record and leaves the purchase to whoever handles buyScroll.
 */
#include "game/menu/ScrollPopUp.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"
#include "game/menu/PurchaseRefusal.h"
#include "game/menu/ScrollContainer.h"
#include "game/save/SaveController.h"

namespace {

constexpr float kLockedOpacity = 0.25f;

// The game keeps the C locale, so the separator is a point.
std::string Fixed(float value, int decimals) {
    // snprintf never writes past the buffer and always ends the text. Fixed(12.5f, 2) gives
    // "12.50".
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    return text;
}

// The characteristic the scroll upgrades, as the record holds it now.
std::string ShownValue(ScrollsName scroll, const SaveObject& data) {
    switch (scroll) {
        case ScrollsName::Speed:
            return Fixed(data.speed, 1) + " m/s";
        case ScrollsName::Length:
            return Fixed(data.maxLength, 2) + " m";
        case ScrollsName::StealthDistance:
            return Fixed(data.stealthDistance, 1) + " m";
        case ScrollsName::Attack:
            return std::to_string(data.jumps);
        case ScrollsName::Reflections:
            return std::to_string(data.maxReflections);
        case ScrollsName::Knife:
            return std::to_string(data.maxKunai);
        case ScrollsName::SmokeBomb:
            return std::to_string(data.maxSmokeBomb);
    }
    // Reached only by a value outside the cases above; the label is then blank.
    return {};
}

// Scene references may be unset, so this and SetSprite skip a target that is not there.
void SetText(const rn::Ref<rn::Text>& label, std::string text) {
    if (label) {
        label->SetText(std::move(text));
    }
}

void SetSprite(const rn::Ref<rn::Image>& image, const rn::Sprite& sprite) {
    if (image) {
        image->SetSprite(sprite);
    }
}

}  // namespace

void ScrollPopUp::Awake() {
    if (button_free_rewardAd) {
        button_free_rewardAd->gameObject().SetActive(!GlobalGameBools::gameInTest);
    }
}

void ScrollPopUp::OnEnable() {
    subscriptions_.Connect(EventSender::receiveScrollInfo, this, &ScrollPopUp::ScrollInfo);
    if (button_buy) {
        // The id is kept so that OnDisable can remove this very listener. Left in place, it would
        // be joined by a second one at the next enable, and one click would raise two purchases.
        buyListener_ = button_buy->onClick().AddListener([this] { BuyScroll(); });
    }
    if (button_free_rewardAd) {
        freeListener_ = button_free_rewardAd->onClick().AddListener([this] { FreeScrollRequest(); });
    }
}

void ScrollPopUp::OnDisable() {
    subscriptions_.DisconnectAll();
    if (button_buy) {
        button_buy->onClick().RemoveListener(buyListener_);
    }
    if (button_free_rewardAd) {
        button_free_rewardAd->onClick().RemoveListener(freeListener_);
    }
}

void ScrollPopUp::ScrollInfo(ScrollsName name, bool opend, int price, Sprite icon, const SaveObject& data,
                             const std::string& description, int unlockLevel) {
    // The name, price and open state must be those of one selection: BuyScroll sends the first
    // two, and CanPay picks the currency by the third.
    scrollName = name;
    SetText(descriptionTx, description);
    currentPrice = price;
    scrollOpend = opend;
    if (opend) {
        SetSprite(priceImg, gam);
        if (imageButton) {
            imageButton->SetColor(color.activeColor);
        }
        SetText(buttonTx, "Up");
        ShowPicture(icon, 1.0f);
        SetText(valueTx, ShownValue(name, data));
    } else {
        // Locked scroll: the price is in coins, the picture is dimmed, and the value label tells
        // the level instead. An unlockLevel of 4 reads "Game Level" and 5.
        SetSprite(priceImg, coin);
        if (imageButton) {
            imageButton->SetColor(color.enterColor);
        }
        SetText(buttonTx, "Open\nNow!");
        // The level list counts from 1; the catalogue from 0.
        SetText(valueTx, "Game Level\n" + std::to_string(unlockLevel + 1));
        ShowPicture(icon, kLockedOpacity);
    }
    SetText(priceTx, std::to_string(currentPrice));
    // Reveals the panel once there is something to show; later selections find the canvas enabled
    // and skip this.
    if (mainCanvas && !mainCanvas->enabled()) {
        mainCanvas->SetEnabled(true);
        if (loadingTx) {
            loadingTx->SetEnabled(false);
        }
    }
}

void ScrollPopUp::BuyScroll() {
    // This only shows the player a message. The request is raised below in either case, and
    // ScrollUpgradeManager checks the balance again before it changes anything.
    if (PurchaseRefusal* refused = refusal.Get(); refused && !CanPay()) {
        refused->Refuse(scrollOpend ? "Not enough gems" : "Not enough coins");
    }
    EventSender::buyScroll.Raise(scrollName, currentPrice);
}

bool ScrollPopUp::CanPay() const {
    const SaveObject& record = SaveController::saveObject;
    // A balance equal to the price is enough: 30 gems pay for an upgrade that costs 30.
    return (scrollOpend ? record.allGems : record.coins) >= currentPrice;
}

void ScrollPopUp::LateUpdate() {
    // Asked every frame because the balance can change without a new selection.
    if (PurchaseRefusal* refused = refusal.Get()) {
        refused->ShowPrice(CanPay());
    }
}

void ScrollPopUp::FreeScrollRequest() {
    // Carries no price: the scroll is granted in return for an advertisement.
    EventSender::getScrollForAd.Raise(scrollName);
}

void ScrollPopUp::ShowPicture(const Sprite& icon, float opacity) {
    if (!scrollIcon) {
        return;
    }
    if (scrollContainer) {
        // When no catalogue picture has this name, the image keeps the one it had.
        if (const rn::Sprite* picture = scrollContainer->FindIcon(icon)) {
            scrollIcon->SetSprite(*picture);
        }
    }
    // Only the opacity is replaced, so a tint set on the image keeps its red, green and blue.
    glm::vec4 tint = scrollIcon->color();
    tint.w = opacity;
    scrollIcon->SetColor(tint);
}
