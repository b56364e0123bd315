#include "game/enemies/Trap.h"

#include "game/frame/EventSender.h"

void Trap::ActivateTrap() {
    if (trupTipe == TrupTipe::TrapBear) {
        isActivated = true;
        EventSender::receiveUISound.Raise(SoundTipe::TrapSound);
        return;
    }
    EventSender::receiveUISound.Raise(SoundTipe::ExplSound);
    EventSender::shakeCamera.Raise();
}
