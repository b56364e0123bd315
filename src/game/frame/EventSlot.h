#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

// One event of the hub: an ordered list of handlers, each a method bound to an instance or a free
// function. Two handlers are equal when they name the same method of the same instance.
//
// A raise calls the handlers the slot held when it began, in the order they were added, each with
// its own copy of the payload; handlers added or removed meanwhile count from the next raise.
template <class... Args>
class EventSlot {
public:
    template <class Instance, class Owner, class... Params>
    void Add(Instance* instance, void (Owner::*method)(Params...)) {
        handlers_.push_back(Bind(static_cast<Owner*>(instance), method));
    }
    void Add(void (*function)(Args...)) { handlers_.push_back(Bind(function)); }

    // Takes out the last-added equal handler; one never added changes nothing.
    template <class Instance, class Owner, class... Params>
    void Remove(Instance* instance, void (Owner::*method)(Params...)) {
        RemoveLast(Bind(static_cast<Owner*>(instance), method));
    }
    void Remove(void (*function)(Args...)) { RemoveLast(Bind(function)); }

    void Raise(Args... args) {
        const std::size_t count = handlers_.size();
        if (count == 0) {
            return;
        }
        // Most events have a handful of handlers: copy them onto the stack, not the heap.
        if (count <= kInlineHandlers) {
            std::array<Handler, kInlineHandlers> snapshot;
            std::copy(handlers_.begin(), handlers_.end(), snapshot.begin());
            CallAll(snapshot.data(), count, args...);
        } else {
            const std::vector<Handler> snapshot = handlers_;
            CallAll(snapshot.data(), count, args...);
        }
    }

    std::size_t HandlerCount() const { return handlers_.size(); }

private:
    static constexpr std::size_t kInlineHandlers = 16;
    // Member function pointers are two words on the platforms we build for.
    static constexpr std::size_t kTargetSize = 2 * sizeof(void*);

    struct Handler {
        void* instance = nullptr;
        alignas(void*) unsigned char target[kTargetSize] = {};
        void (*call)(const Handler&, const Args&...) = nullptr;

        bool operator==(const Handler& other) const {
            return instance == other.instance && call == other.call &&
                   std::memcmp(target, other.target, kTargetSize) == 0;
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

    void RemoveLast(const Handler& handler) {
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
            if (*it == handler) {
                handlers_.erase(std::next(it).base());
                return;
            }
        }
    }

    static void CallAll(const Handler* handlers, std::size_t count, const Args&... args) {
        for (std::size_t i = 0; i < count; ++i) {
            handlers[i].call(handlers[i], args...);
        }
    }

    std::vector<Handler> handlers_;
};
