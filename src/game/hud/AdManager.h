#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/frame/AdRewardTipe.h"
#include "game/frame/EventConnections.h"

// The advertisement broker: every request for an advertisement (`showAd`) comes here. No
// advertisement service is attached, so nothing is shown and, in a normal start, nothing is
// granted; a service would answer a finished rewarded advertisement with `awardIssuing`. On every
// platform but the web player its start is what leaves the loading scene for the menu.
class AdManager : public rn::Component {
public:
    static inline rn::Ref<AdManager> instance;
    // Developer switch (--grant-rewards): every rewarded request is granted at once, as if its
    // advertisement had been watched to the end, so the reward paths can be played. Set by the
    // program before the scenes start; off in a normal start.
    static inline bool grantRewards = false;

    // The kind last requested.
    AdRewardTipe currentReward = AdRewardTipe::FreeGams;

    // Handler of the hub's showAd.
    void ShowRequestedAd(AdRewardTipe kind);
    void ShowMidgamedAd();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    bool IsTheInstance() const { return instance.Get() == this; }
    EventConnections subscriptions_;
};
