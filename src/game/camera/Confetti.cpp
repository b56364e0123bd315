#include "game/camera/Confetti.h"

#include "game/frame/EventSender.h"

void Confetti::OnEnable() {
    subscriptions_.Connect(EventSender::receiveUISound, this, &Confetti::ConfettiEffect);
}

void Confetti::OnDisable() {
    subscriptions_.DisconnectAll();
}

// The result screen's fanfare, not the short win jingle.
void Confetti::ConfettiEffect(SoundTipe sound) {
    if (sound == SoundTipe::PlayerWin && confettiTemplate) {
        confetti = rn::Instantiate(confettiTemplate, &transform());
    }
}
