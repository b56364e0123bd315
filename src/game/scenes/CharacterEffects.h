#pragma once

namespace rn {
class Animator;
class GameObject;
class LineRenderer;
class SkinnedMeshRenderer;
}  // namespace rn
class EnemyController;

// The presentation the character templates add to their bodies: animation, faces and effects.
// Each call expects the look (`look`, on a child of the character) to be in place already.

// The ninja's animator and its driver, and its face; the same in the menu and in a level.
rn::Animator& AddNinjaAnimation(rn::GameObject& ninja, rn::SkinnedMeshRenderer& look);

// All the ninja shows in a level: its animation and face, the aim line's look, the unseen sign over
// its head, the confetti of a win and the end-of-level camera that looks it in the face.
void AddNinjaEffects(rn::GameObject& ninja, rn::SkinnedMeshRenderer& look, rn::LineRenderer& aimLine);

// A guard's face, alive or defeated as `controller` says. (Its animator plays GuardMotions.)
void AddGuardFace(rn::GameObject& guard, rn::SkinnedMeshRenderer& look, EnemyController& controller);

// A piece of a guard's broken body (a mesh renderer with the guard's materials): the defeated face.
void AddBrokenBodyFace(rn::GameObject& piece);
