#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// For components that must exist once per scene: the first one becomes `instance`; any later one
// destroys its own object while the first lives. Returns whether `self` is the one.
template <class T>
bool ClaimSceneInstance(T& self, rn::Ref<T>& instance) {
    if (instance && instance.Get() != &self) {
        rn::Destroy(&self.gameObject());
        return false;
    }
    instance = &self;
    return true;
}
