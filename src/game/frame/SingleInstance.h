#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// For components that must exist once for the whole run: the first one becomes `instance` and
// survives scene loads; any later one destroys its own object. Returns whether `self` is the one.
template <class T>
bool ClaimSingleInstance(T& self, rn::Ref<T>& instance) {
    if (instance && instance.Get() != &self) {
        rn::Destroy(&self.gameObject());
        return false;
    }
    instance = &self;
    rn::DontDestroyOnLoad(&self.gameObject());
    return true;
}
