#include "game/enemies/ElectricTrap.h"

#include "game/frame/EventSender.h"

void ElectricTrap::Activate() {
    isActivated = true;
    EventSender::noElectricity.Raise();
}
