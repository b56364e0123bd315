#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "game/frame/EventConnection.h"

// One event of the hub: an ordered list of handlers, each a method bound to an instance or a free
// function. Connecting hands back the connection that owns the handler's place: the handler stays
// while the connection lives, so nobody pairs an add with a remove by hand.
//
// A raise calls the handlers the slot held when it began, in the order they were connected, each
// with its own copy of the payload; handlers connected or disconnected meanwhile count from the next
// raise. (The game destroys its objects between frames, never inside a raise.)
template <class... Args>
class EventSlot {
public:
    template <class Instance, class Owner, class... Params>
    [[nodiscard]] EventConnection Connect(Instance* instance, void (Owner::*method)(Params...)) {
        return Keep(Bind(static_cast<Owner*>(instance), method));
    }
    [[nodiscard]] EventConnection Connect(void (*function)(Args...)) { return Keep(Bind(function)); }

    void Raise(Args... args) {
        const std::vector<Handler>& handlers = core_->handlers;
        const std::size_t count = handlers.size();
        if (count == 0) {
            return;
        }
        // Most events have a handful of handlers: copy them onto the stack, not the heap.
        if (count <= kInlineHandlers) {
            std::array<Handler, kInlineHandlers> snapshot;
            std::copy(handlers.begin(), handlers.end(), snapshot.begin());
            CallAll(snapshot.data(), count, args...);
        } else {
            const std::vector<Handler> snapshot = handlers;
            CallAll(snapshot.data(), count, args...);
        }
    }

    std::size_t HandlerCount() const { return core_->handlers.size(); }

private:
    static constexpr std::size_t kInlineHandlers = 16;
    // Member function pointers are two words on the platforms we build for.
    static constexpr std::size_t kTargetSize = 2 * sizeof(void*);

    struct Handler {
        void* instance = nullptr;
        alignas(void*) unsigned char target[kTargetSize] = {};
        void (*call)(const Handler&, const Args&...) = nullptr;
        std::uint64_t id = 0;
    };

    // Shared with the connections, which hold it weakly, so either may go first.
    struct Core final : EventSlotCore {
        std::vector<Handler> handlers;
        std::uint64_t lastId = 0;

        void Disconnect(std::uint64_t handlerId) override {
            const auto it =
                std::find_if(handlers.begin(), handlers.end(),
                             [handlerId](const Handler& handler) { return handler.id == handlerId; });
            if (it != handlers.end()) {
                handlers.erase(it);
            }
        }
    };

    template <class Target>
    static void Store(Handler& handler, Target target) {
        static_assert(sizeof(Target) <= kTargetSize && std::is_trivially_copyable_v<Target>);
        std::memcpy(handler.target, &target, sizeof(Target));
    }
    template <class Target>
    static Target Load(const Handler& handler) {
        Target target;
        std::memcpy(&target, handler.target, sizeof(Target));
        return target;
    }

    template <class Owner, class... Params>
    static Handler Bind(Owner* instance, void (Owner::*method)(Params...)) {
        static_assert(std::is_invocable_v<decltype(method), Owner*, const Args&...>,
                      "the handler's parameters do not take this event's payload");
        using Method = void (Owner::*)(Params...);
        Handler handler;
        handler.instance = instance;
        Store(handler, method);
        handler.call = [](const Handler& self, const Args&... args) {
            (static_cast<Owner*>(self.instance)->*Load<Method>(self))(args...);
        };
        return handler;
    }

    static Handler Bind(void (*function)(Args...)) {
        using Function = void (*)(Args...);
        Handler handler;
        Store(handler, function);
        handler.call = [](const Handler& self, const Args&... args) { Load<Function>(self)(args...); };
        return handler;
    }

    EventConnection Keep(Handler handler) {
        handler.id = ++core_->lastId;
        core_->handlers.push_back(handler);
        return EventConnection(core_, handler.id);
    }

    static void CallAll(const Handler* handlers, std::size_t count, const Args&... args) {
        for (std::size_t i = 0; i < count; ++i) {
            handlers[i].call(handlers[i], args...);
        }
    }

    std::shared_ptr<Core> core_ = std::make_shared<Core>();
};
