/*
 * Casts one ray down per frame and reports only transitions, using the shared playerOnSurface flag
 * as the memory of the last result.
 */
#include "game/player/CheckSurfaceBoundary.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"

void CheckSurfaceBoundary::Update() {
    const rn::GameObject* probe = point.Get();
    if (!probe) {
        return;
    }
    ray = rn::Ray(probe->transform().position(), {0.0f, -1.0f, 0.0f});
    const bool onGround = rn::Physics::Raycast(ray, hit, rayLength, ground);
    // Only a change is told.
    if (!onGround && GlobalGameBools::playerOnSurface) {
        // Written before the event goes out, so a handler that reads the flag already finds the
        // new state.
        GlobalGameBools::playerOnSurface = false;
        EventSender::receiveGroundLoss.Raise(false);
        rn::Log("stop");
    } else if (onGround && !GlobalGameBools::playerOnSurface) {
        GlobalGameBools::playerOnSurface = true;
        EventSender::receiveGroundLoss.Raise(true);
    }
}
