#pragma once

#include <nlohmann/json.hpp>

namespace rn::test {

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
