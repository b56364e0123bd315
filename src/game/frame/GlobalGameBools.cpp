/*
 * Puts the shared flags back to their starting values each time levelReady or updateData is raised
 * while the component is enabled.
 */
#include "game/frame/GlobalGameBools.h"

#include "game/frame/EventSender.h"

void GlobalGameBools::SetUpBools() {
    // Not a fixed value: the choice last made through SetAdOffersHidden outlives every reset.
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
    EventSender::levelReady.Add(&GlobalGameBools::SetUpBools);
    EventSender::updateData.Add(&GlobalGameBools::SetUpBools);
}

void GlobalGameBools::OnDisable() {
    EventSender::levelReady.Remove(&GlobalGameBools::SetUpBools);
    EventSender::updateData.Remove(&GlobalGameBools::SetUpBools);
}

// Sets the live flag too, so the choice counts before the next reset.
void GlobalGameBools::SetAdOffersHidden(bool hidden) {
    adOffersHidden_ = hidden;
    gameInTest = hidden;
}
