#pragma once

#include <memory>

namespace rn {
class Transform;
}
class InfiniteAbility;
class RewardPopUp;
struct ScrollContainer;

// The in-game offers: on `hud` (the HUD part shown once the ninja is placed) the buttons
// "ResetPosition" and "InfinityAbility" at the right edge, the latter with the unlimited
// abilities' timer below it; and the pop-up ("CanvasRewardPopUp", over the HUD, under the result
// screen) with "RewardYes" / "RewardNo", "RewardBuy" / "RewardFree" and "RewardClose". `catalogue` holds the
// scroll prices.
struct RewardOffers {
    RewardPopUp* popUp;
    InfiniteAbility* infiniteAbility;
};
RewardOffers BuildRewardPopUp(rn::Transform& hud, std::shared_ptr<const ScrollContainer> catalogue);
