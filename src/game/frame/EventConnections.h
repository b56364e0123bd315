#pragma once

#include <type_traits>
#include <vector>

#include "game/frame/EventConnection.h"
#include "game/frame/EventSlot.h"

// The handlers a component has in the hub. A component connects in OnEnable and calls
// DisconnectAll in OnDisable; one destroyed without doing so is taken out of every slot anyway.
class EventConnections {
public:
    template <class... Args, class Instance, class Owner, class... Params>
    void Connect(EventSlot<Args...>& slot, Instance* instance, void (Owner::*method)(Params...)) {
        connections_.push_back(slot.Connect(instance, method));
    }
    template <class... Args>
    void Connect(EventSlot<Args...>& slot, void (*function)(std::type_identity_t<Args>...)) {
        connections_.push_back(slot.Connect(function));
    }

    void DisconnectAll() { connections_.clear(); }

private:
    std::vector<EventConnection> connections_;
};
