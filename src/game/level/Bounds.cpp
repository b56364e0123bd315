/*
 * Doubles the collider's half extents into full sizes, so extents of 5 and 3 give 10 and 6, and
 * passes both on to the listeners of a second event.
 */
#include "game/level/Bounds.h"

#include "engine/core/Log.h"
#include "game/frame/EventSender.h"

void Bounds::OnEnable() {
    subscriptions_.Connect(EventSender::playerInstalled, this, &Bounds::SetUpBounds);
}

void Bounds::OnDisable() {
    subscriptions_.DisconnectAll();
}

void Bounds::SetUpBounds() {
    if (col) {
        const rn::Aabb world = col->bounds();
        maxX = 2.0f * world.extents.x;
        maxZ = 2.0f * world.extents.z;
    } else {
        rn::LogWarning("Collider не найден на объекте!");
    }
    EventSender::receiveBounds.Raise(maxX, maxZ);
}
