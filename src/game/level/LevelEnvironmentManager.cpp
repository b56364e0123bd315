/*
 * Raises the environment, which GameFieldInstaller turns into sky and light, then the view.
 */
#include "game/level/LevelEnvironmentManager.h"

#include "game/frame/EventSender.h"

void LevelEnvironmentManager::Start() {
    EventSender::receiveEnvironment.Raise(environmentTipe);
    EventSender::fieldOfView.Raise(startFieldOfView);
}
