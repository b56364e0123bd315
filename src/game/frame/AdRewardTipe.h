/*
 * Declares the kinds of advertisement reward, with their names and values listed in the same
 * order.
 */
#pragma once

#include "game/frame/EnumList.h"

// What an advertisement would pay for.
#define RN_AD_REWARD_TIPES(X) \
    X(FreeGams)               \
    X(FreeScroll)             \
    X(InfinityAbility)        \
    X(ResetPlayerPosition)    \
    X(DobleReward)            \
    X(InterstitialAd)

RN_ENUM(AdRewardTipe, RN_AD_REWARD_TIPES);
