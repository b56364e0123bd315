/*
 * Destroys the object of each collider that enters, without checking tags.
 */
#include "game/enemies/Terminator.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

void Terminator::OnTriggerEnter(rn::Collider& other) {
    rn::Destroy(&other.gameObject());
}
