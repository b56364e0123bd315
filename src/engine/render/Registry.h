#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Component.h"

namespace rn {

// The live members of one kind (enabled cameras, lights, renderers), in the order they were
// enabled, so the renderer finds them without walking every object each frame.
template <class T>
class Registry {
public:
    static const std::vector<T*>& items() { return Storage(); }
    static void Add(T* item) {
        if (std::find(Storage().begin(), Storage().end(), item) == Storage().end()) {
            Storage().push_back(item);
        }
    }
    static void Remove(T* item) { std::erase(Storage(), item); }

private:
    // Never destroyed: objects still alive at exit may leave the registry after other statics are gone.
    static std::vector<T*>& Storage() {
        static auto* storage = new std::vector<T*>();
        return *storage;
    }
};

// A component that is in Registry<T> exactly while it is enabled on an active object.
template <class T>
class RegisteredComponent : public Component {
public:
    ~RegisteredComponent() override { Leave(); }

protected:
    void OnEnable() override {
        registered_ = static_cast<T*>(this);
        Registry<T>::Add(registered_);
    }
    void OnDisable() override { Leave(); }

private:
    // Remembers the pointer it registered, so leaving on destruction needs no cast.
    void Leave() {
        if (registered_) {
            Registry<T>::Remove(registered_);
            registered_ = nullptr;
        }
    }
    T* registered_ = nullptr;
};

}  // namespace rn
