#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/frame/EventConnections.h"
#include "game/frame/SoundTipe.h"

// Confetti over a won level, when the win fanfare sounds.
class Confetti : public rn::Component {
public:
    rn::Template confettiTemplate;
    rn::Ref<rn::GameObject> confetti;  // the last one made

    void ConfettiEffect(SoundTipe sound);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    EventConnections subscriptions_;
};
