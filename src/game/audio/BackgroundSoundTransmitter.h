#pragma once

#include "engine/core/Component.h"
#include "game/frame/EnvironmentTipe.h"
#include "game/frame/EventConnections.h"
#include "game/frame/SoundTipe.h"

// Asks for the scene's background loop when it starts: its own kind in the menu, the one that
// suits the level's environment once the field announces it.
class BackgroundSoundTransmitter : public rn::Component {
public:
    SoundTipe soundTipe = SoundTipe::Menu;

    void SetUpSoundTipe(EnvironmentTipe environment);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    EventConnections subscriptions_;
};
