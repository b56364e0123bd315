/*
 * Runs coroutines as timed behaviour. Start takes the frame out of a Sequence, runs it to its
 * first wait and keeps it in a list; co_await on a wait object stores the wait's kind and deadline
 * in the promise, and Tick later asks IsDue about the live entries and resumes those that are
 * ready. Stop and StopAllOf just set a flag, and Compact destroys the frames afterwards, so a
 * sequence may stop itself while it runs. Waits read the static Time clock, which has to be
 * advanced before Tick for them to end.
 */
#include "engine/core/Sequence.h"

#include <algorithm>
#include <array>
#include <exception>
#include <new>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace rn {
namespace {

// Float frame times summed in double can land a hair short of an exact wait.
constexpr double kWaitTolerance = 1e-5;

// Freed coroutine frames, one list per size class of kFrameGrain bytes; larger frames are not kept.
constexpr std::size_t kFrameGrain = 64;
constexpr std::size_t kLargestKeptFrame = 4096;
struct FreeFrame {
    FreeFrame* next;
};
thread_local std::array<FreeFrame*, kLargestKeptFrame / kFrameGrain> freeFrames{};

// Sizes 1 to 64 give class 0, 65 gives 1 and 4096 gives 63, the last list in the array.
std::size_t SizeClass(std::size_t size) {
    return (size + kFrameGrain - 1) / kFrameGrain - 1;
}

}  // namespace

// A kept block has its class's full size, so any frame of that class can reuse it: 100 bytes falls
// in class 1 and takes 128.
void* Sequence::promise_type::operator new(std::size_t size) {
    if (size > kLargestKeptFrame) {
        return ::operator new(size);
    }
    FreeFrame*& kept = freeFrames[SizeClass(size)];
    if (FreeFrame* frame = kept) {
        kept = frame->next;
        return frame;
    }
    return ::operator new((SizeClass(size) + 1) * kFrameGrain);
}

// The list link is written into the dead frame itself, so keeping it costs no extra memory. The
// size must select the same branch and class as it did in operator new.
void Sequence::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    if (size > kLargestKeptFrame) {
        ::operator delete(frame);
        return;
    }
    FreeFrame*& kept = freeFrames[SizeClass(size)];
    kept = new (frame) FreeFrame{kept};
}

// Swallows the exception after logging it. The coroutine then goes on to its final suspend, so
// done() turns true and the scheduler retires it like one that returned.
void Sequence::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& error) {
        LogError(std::string("sequence ended by an exception: ") + error.what());
    } catch (...) {
        LogError("sequence ended by an unknown exception");
    }
}

Sequence::~Sequence() {
    if (handle_) {
        handle_.destroy();
    }
}

Sequence::Handle Sequence::Release() {
    return std::exchange(handle_, nullptr);
}

// Deadlines count from the moment of suspension, not from when the wait object was made: half a
// second awaited at time 2.0 gives wakeAt 2.5. Other kinds leave wakeAt alone, since IsDue does
// not read it for them.
void detail::WaitAwaiter::await_suspend(Sequence::Handle handle) {
    auto& promise = handle.promise();
    promise.waitKind = kind;
    promise.suspendedFrame = Time::frameCount;
    promise.until = std::move(until);
    if (kind == Sequence::WaitKind::Seconds) {
        promise.wakeAt = Time::time + seconds;
    } else if (kind == Sequence::WaitKind::RealSeconds) {
        promise.wakeAt = Time::unscaledTime + seconds;
    }
}

detail::WaitAwaiter Wait(float seconds) {
    return {Sequence::WaitKind::Seconds, seconds, {}};
}
detail::WaitAwaiter WaitRealtime(float seconds) {
    return {Sequence::WaitKind::RealSeconds, seconds, {}};
}
detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {Sequence::WaitKind::Until, 0.0f, std::move(condition)};
}
detail::WaitAwaiter NextFrame() {
    return {Sequence::WaitKind::NextFrame, 0.0f, {}};
}

struct SequenceScheduler::Entry {
    Sequence::Handle handle;
    const Component* owner;
    std::uint32_t id;
    // Set first, with the frame destroyed later in Compact; a null handle means that has happened.
    bool stopped;
};

struct SequenceScheduler::State {
    std::vector<Entry> entries;
    std::uint32_t nextId = 1;
};

SequenceScheduler::SequenceScheduler() : state_(new State) {}
SequenceScheduler::~SequenceScheduler() {
    Reset();
    delete state_;
}

SequenceScheduler& SequenceScheduler::Get() {
    static SequenceScheduler scheduler;
    return scheduler;
}

SequenceHandle SequenceScheduler::Start(Component& owner, Sequence sequence) {
    const std::uint32_t id = state_->nextId++;
    Sequence::Handle handle = sequence.Release();
    state_->entries.push_back({handle, &owner, id, false});
    // The entry is already listed, so the body can be stopped from within this first stretch. The
    // local handle is used because sequences started inside may move the vector.
    handle.resume();
    if (handle.done()) {
        Stop({id});
    }
    return {id};
}

void SequenceScheduler::Stop(SequenceHandle handle) {
    for (Entry& entry : state_->entries) {
        if (entry.id == handle.id) {
            entry.stopped = true;
        }
    }
}

void SequenceScheduler::StopAllOf(const Component& owner) {
    for (Entry& entry : state_->entries) {
        if (entry.owner == &owner) {
            entry.stopped = true;
        }
    }
}

bool SequenceScheduler::IsRunning(SequenceHandle handle) const {
    return std::any_of(state_->entries.begin(), state_->entries.end(),
                       [&](const Entry& entry) { return entry.id == handle.id && !entry.stopped; });
}

std::size_t SequenceScheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(state_->entries.begin(), state_->entries.end(),
                                                  [](const Entry& entry) { return !entry.stopped; }));
}

bool SequenceScheduler::IsDue(const Sequence::promise_type& promise) const {
    // Checked before the condition is called, so even a zero wait begun in frame 10 resumes in
    // frame 11 at the earliest.
    if (Time::frameCount <= promise.suspendedFrame) {
        return false;
    }
    switch (promise.waitKind) {
        case Sequence::WaitKind::Seconds:
            return Time::time + kWaitTolerance >= promise.wakeAt;
        case Sequence::WaitKind::RealSeconds:
            return Time::unscaledTime + kWaitTolerance >= promise.wakeAt;
        case Sequence::WaitKind::Until:
            // An empty condition counts as met.
            return !promise.until || promise.until();
        case Sequence::WaitKind::NextFrame:
        case Sequence::WaitKind::None:
            break;
    }
    return true;
}

void SequenceScheduler::Tick() {
    const std::size_t count = state_->entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A resumed sequence may start others, which moves the vector: index, never hold a reference.
        if (state_->entries[i].stopped) {
            continue;
        }
        Sequence::Handle handle = state_->entries[i].handle;
        if (!IsDue(handle.promise())) {
            continue;
        }
        handle.resume();
        if (handle.done()) {
            state_->entries[i].stopped = true;
        }
    }
    Compact();
}

void SequenceScheduler::Compact() {
    auto& entries = state_->entries;
    // In place, in order: a partition would borrow a buffer from the heap each time. A sequence
    // stopped while another's frame is destroyed keeps its entry until the next pass.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].stopped && entries[i].handle) {
            std::exchange(entries[i].handle, nullptr).destroy();
        }
    }
    std::erase_if(entries, [](const Entry& entry) { return entry.stopped && !entry.handle; });
}

void SequenceScheduler::Reset() {
    for (Entry& entry : state_->entries) {
        entry.stopped = true;
    }
    Compact();
}

}  // namespace rn
