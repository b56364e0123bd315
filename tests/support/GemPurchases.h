#pragma once

#include <nlohmann/json.hpp>

#include "game/save/SaveObject.h"

namespace rn::test {

// A returning player who took the day's bonus already (the purchase scripts play on 2026-12-23),
// so the menu opens straight on its main page.
inline SaveObject ReturningPlayer(int coins) {
    SaveObject record;
    record.tutorial = false;
    record.coins = coins;
    record.lastDailyBonusDate = "2026-12-23";
    return record;
}

// Adds play-script steps for the menu's gem purchase, `count` times over, each saved by the game as a
// player's would be. The shop's button is clicked by its address: the scroll page has one named
// "Buy" too.
inline void AppendGemPurchases(nlohmann::json& steps, int count) {
    for (int purchase = 0; purchase < count; ++purchase) {
        steps.push_back({{"click", "MoreGems"}});
        steps.push_back({{"click", "BuyGemsCanvas/Buy"}});
    }
}

}  // namespace rn::test
