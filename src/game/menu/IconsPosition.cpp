/*
 * Claims the static instance through which the counters' positions are reached.
 */
#include "game/menu/IconsPosition.h"

#include "game/menu/SceneInstance.h"

void IconsPosition::Awake() {
    ClaimSceneInstance(*this, instance);
}
