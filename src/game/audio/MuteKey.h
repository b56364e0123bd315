#pragma once

#include "engine/core/Component.h"
#include "engine/input/Controls.h"

// The keyboard's mute switch: each press of M mutes or unmutes all sound.
class MuteKey : public rn::Component {
protected:
    void Awake() override;
    void Update() override;

private:
    rn::ControlId key_ = 0;
};
