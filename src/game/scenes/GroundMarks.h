#pragma once

namespace rn {
class GameObject;
class SphereCollider;
}  // namespace rn
class EnemyController;

// Marks laid flat on the ground under a character, on children that follow it.

// A soft dark blob, `radius` across from the feet, for a character that casts no shadow of its own.
void AddBlobShadow(rn::GameObject& character, float radius);

// The guard's sight as a translucent disc with a rim, as wide as `sight` and gone with the guard.
void AddSightZone(rn::GameObject& guard, rn::SphereCollider& sight, EnemyController& controller);
