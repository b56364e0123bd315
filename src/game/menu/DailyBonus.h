#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/frame/EventConnections.h"
#include "game/menu/ClickWiring.h"
#include "game/save/SaveObject.h"

namespace rn {
class Button;
class Canvas;
class Text;
}  // namespace rn

// Coins once per calendar day, 50 for every day of an unbroken run of days on which the bonus
// was taken. The run is judged from the stored record, so it builds up across visits to the menu.
class DailyBonus : public rn::Component {
public:
    static constexpr int kCoinsPerDay = 50;
    static constexpr int kFlyingCoins = 15;

    // Set with the scene.
    rn::Ref<rn::Canvas> canvas;
    rn::Ref<rn::Button> button;
    rn::Ref<rn::GameObject> center;  // where the coins fly from
    rn::Ref<rn::Text> dailyBonus;    // the offer

    // The offer made for the last record announced.
    int reward = 0;
    std::string currentDate;  // "yyyy-MM-dd"

    // Handler of the hub's receivData.
    void GetDailyBonus(SaveObject save);
    void GiveDailyReward();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Offer(bool open);

    int streak_ = 0;  // the run of days the offer pays for
    bool offerOpen_ = false;
    ClickWiring clicks_;
    EventConnections subscriptions_;
};
