/*
 * Answers each playerInstalled event by doubling the collider's world half extents and raising
 * receiveBounds with the result.
 */
#include "game/level/Bounds.h"

#include "engine/core/Log.h"
#include "game/frame/EventSender.h"

void Bounds::OnEnable() {
    EventSender::playerInstalled.Add(this, &Bounds::SetUpBounds);
}

void Bounds::OnDisable() {
    EventSender::playerInstalled.Remove(this, &Bounds::SetUpBounds);
}

void Bounds::SetUpBounds() {
    if (col) {
        const rn::Aabb world = col->bounds();
        maxX = 2.0f * world.extents.x;
        maxZ = 2.0f * world.extents.z;
    } else {
        // The event below is still raised, with the last sizes measured or the initial zeros.
        rn::LogWarning("Collider не найден на объекте!");
    }
    EventSender::receiveBounds.Raise(maxX, maxZ);
}
