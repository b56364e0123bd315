#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/frame/AdRewardTipe.h"
#include "game/frame/EventConnections.h"
#include "game/frame/ScrollsName.h"

struct ScrollContainer;

// Opens and upgrades scrolls on request from the scroll screen and the in-game offers: checks the
// balance, pays, changes the live record, saves it and announces the scroll. One lives for the
// whole run.
//
// Purchases are judged by the live record, not by the balances of the last announced one: a
// second purchase made before the saved record is announced again then sees the first one's
// payment, so a balance can never fall below zero.
class ScrollUpgradeManager : public rn::Component {
public:
    static inline rn::Ref<ScrollUpgradeManager> instance;

    // Set with the scene. A scroll that is opened takes its own base upgrade price from here, also
    // when it is opened in a level, where the scroll screen has announced no price.
    std::shared_ptr<const ScrollContainer> scrollContainer;

    // The base upgrade price of the scroll last selected on the scroll screen; 0 until one is.
    int scrollUpdatePrice = 0;
    // The last request was for a scroll paid by an advertisement.
    bool freeScroll = false;
    ScrollsName scrollsName = ScrollsName::Speed;

    // Handlers of the hub's events.
    void BuyScrollUpDate(ScrollsName name, int currentPrice);
    void GetScrollForAd(ScrollsName name);
    void GetFreeScroll(AdRewardTipe tipe);
    void ScrollUpdatePrice(int priceForUdate);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FreeScroll();
    void UpDateScrollParameters();
    void SetNewParam();
    int BaseUpgradePrice() const;
    bool IsTheInstance() const { return instance.Get() == this; }
    EventConnections subscriptions_;
};
