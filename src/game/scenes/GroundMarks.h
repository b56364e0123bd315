#pragma once

namespace rn {
class GameObject;
class SphereCollider;
}  // namespace rn
class EnemyController;

// Marks on the ground under a character, on children that follow it.

// A soft dark blob, `radius` across from the feet, for a character that casts no shadow of its own.
void AddBlobShadow(rn::GameObject& character, float radius);

// The guard's sight marked on the ground pieces, over just the spots where placing the ninja is
// refused because the pointer's ray meets `sight`; gone with the guard.
void AddSightZone(rn::SphereCollider& sight, EnemyController& controller);
