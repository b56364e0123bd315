#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/core/Coroutine.h"

namespace rn {

class Component;

// Timed behaviour written as a C++20 coroutine owned by a component:
//
//   Sequence Blink() { co_await Wait(0.5f); ...; co_await WaitUntil([&] { return done; }); }
//   StartSequence(Blink());
//
// Waits count scaled time unless named otherwise, so they stand still while the game is paused.
// A wait always lasts at least until the next frame.
class Sequence {
public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    enum class WaitKind { None, Seconds, RealSeconds, Until, NextFrame };

    struct promise_type {
        // A default constructor only, so no coroutine parameter is ever converted into the promise.
        promise_type() = default;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        // Frames are recycled: sequences start during play (a guard turning at the end of its
        // patrol), and that must not go to the heap each time.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        WaitKind waitKind = WaitKind::None;
        double wakeAt = 0.0;
        std::uint64_t suspendedFrame = 0;
        std::function<bool()> until;
    };

    Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Sequence& operator=(Sequence&&) = delete;
    Sequence(const Sequence&) = delete;
    ~Sequence();

    // Hands the coroutine over to the scheduler.
    Handle Release();

private:
    explicit Sequence(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Names a running sequence; stays safe to use after the sequence has ended.
struct SequenceHandle {
    std::uint32_t id = 0;
    bool valid() const { return id != 0; }
    bool operator==(const SequenceHandle&) const = default;
};

namespace detail {

struct WaitAwaiter {
    Sequence::WaitKind kind;
    float seconds = 0.0f;
    std::function<bool()> until;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle);
    void await_resume() const noexcept {}
};

}  // namespace detail

detail::WaitAwaiter Wait(float seconds);
detail::WaitAwaiter WaitRealtime(float seconds);
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);
detail::WaitAwaiter NextFrame();

// Runs every sequence of every component; the engine loop owns the one instance.
class SequenceScheduler {
public:
    static SequenceScheduler& Get();

    SequenceHandle Start(Component& owner, Sequence sequence);
    void Stop(SequenceHandle handle);
    void StopAllOf(const Component& owner);
    // Resumes the sequences whose waits are over; those started during this call wait a frame.
    void Tick();
    bool IsRunning(SequenceHandle handle) const;
    std::size_t RunningCount() const;
    // Ends every sequence at once (tests and shutdown).
    void Reset();

private:
    struct Entry;
    SequenceScheduler();
    ~SequenceScheduler();
    bool IsDue(const Sequence::promise_type& promise) const;
    void Compact();

    struct State;
    State* state_;
};

}  // namespace rn
