/*
 * While the component is enabled, a levelReady or updateData raise runs the static reset, which
 * touches no instance and so can also be called directly.
 */
#include "game/frame/GlobalGameBools.h"

#include "game/frame/EventSender.h"

void GlobalGameBools::SetUpBools() {
    // Copied from the stored choice, so a reset keeps what SetAdOffersHidden last set.
    gameInTest = adOffersHidden_;
    playerOnSurface = false;
    uiActive = false;
    pause = false;
    gameIsOver = false;
    invisible = false;
    searchLightAlarm = false;
    kunaiAbility = false;
    smokeAbility = false;
    infiniteAbility = false;
    LevelListIsReady = false;
    scrollListIsReady = false;
    reInstantiatePlayer = false;
}

void GlobalGameBools::OnEnable() {
    subscriptions_.Connect(EventSender::levelReady, &GlobalGameBools::SetUpBools);
    subscriptions_.Connect(EventSender::updateData, &GlobalGameBools::SetUpBools);
}

void GlobalGameBools::OnDisable() {
    subscriptions_.DisconnectAll();
}

void GlobalGameBools::SetAdOffersHidden(bool hidden) {
    adOffersHidden_ = hidden;
    // Written here too, so the choice takes effect before the next reset.
    gameInTest = hidden;
}
