/*
 * Listens to the UI sound event, so the one PlayerWin request that stands for the fanfare also
 * makes the confetti, as a child of this object.
 */
#include "game/camera/Confetti.h"

#include "game/frame/EventSender.h"

void Confetti::OnEnable() {
    EventSender::receiveUISound.Add(this, &Confetti::ConfettiEffect);
}

void Confetti::OnDisable() {
    EventSender::receiveUISound.Remove(this, &Confetti::ConfettiEffect);
}

// The result screen's fanfare, not the short win jingle.
void Confetti::ConfettiEffect(SoundTipe sound) {
    if (sound == SoundTipe::PlayerWin && confettiTemplate) {
        confetti = rn::Instantiate(confettiTemplate, &transform());
    }
}
