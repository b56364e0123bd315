#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "game/frame/AbilityTipe.h"
#include "game/frame/AdRewardTipe.h"
#include "game/frame/EventConnections.h"
#include "game/frame/Sprite.h"

namespace rn {
class Button;
class Text;
}  // namespace rn

// The reward of thirty seconds of unlimited abilities: while it runs, dashes cost no move and
// kunai are not used up. The request button waits until the time is over.
class InfiniteAbility : public rn::Component {
public:
    static constexpr int kSeconds = 30;

    // Set with the scene.
    rn::Ref<rn::Text> timerText;
    rn::Ref<rn::Button> button;  // asks for the reward

    AbilityTipe abilityTipe = AbilityTipe::Attack;  // the ability selected

    // Handlers of the hub's events.
    void SetUpCurrentAbility(AbilityTipe ability, Sprite icon);
    void GetInfiniteAbility(AdRewardTipe reward);
    void RequestInfiniteAbility();

    // Seconds left as the label shows them: "00:29".
    static std::string TimeText(int seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    rn::Sequence Timer();
    void SetRequestable(bool requestable);

    rn::SequenceHandle timer_;
    EventConnections subscriptions_;
};
