#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Tween.h"

namespace rn {
class Image;
class Text;
}  // namespace rn

// The smoke of a dropped bomb: hides the ninja while its countdown image empties, then goes.
class SmokeBomb : public rn::Component {
public:
    static constexpr float kSmokeSeconds = 5.0f;
    // A countdown this close to empty counts as over.
    static constexpr float kEmptyFill = 0.05f;

    rn::Ref<rn::Image> bombIcon;    // fill 1 = full smoke time left
    rn::Ref<rn::Text> secondsLeft;  // the same time in whole seconds, so a player can plan a turn and a dash

protected:
    void Start() override;

private:
    void IconFill();
    void ShowSecondsLeft();

    rn::Tween countdown_;
    float secondsToEnd_ = kSmokeSeconds;  // when the eased picture reaches kEmptyFill
    float elapsed_ = 0.0f;
};
