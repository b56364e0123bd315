#pragma once

// What an advertisement would pay for.
enum class AdRewardTipe {
    FreeGams,
    FreeScroll,
    InfinityAbility,
    ResetPlayerPosition,
    DobleReward,
    InterstitialAd
};
