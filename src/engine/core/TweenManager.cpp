/*
 * Owns the tweens in a pool of slots and plays them. Update steps the live slots: it checks that
 * the target still exists, counts down the delay, reads the start value, writes the eased value
 * and runs callbacks. Callbacks may add, kill or complete tweens, so a Pass object surrounds such
 * work, and slots released meanwhile are recycled when the outermost pass ends. Handles carry a
 * generation that Release raises, so old ones stop matching at once; a serial number keeps tweens
 * born during a pass out of it.
 */
#include "engine/core/TweenManager.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/TweenChannel.h"

namespace rn {
namespace {

bool Endless(const TweenState& state) {
    return state.loops < 0;
}

// Progress at the very end: a yoyo with an even number of loops ends where it started.
float FinalProgress(const TweenState& state) {
    const bool backAtStart = state.loopType == LoopType::Yoyo && !Endless(state) && state.loops % 2 == 0;
    return backAtStart ? 0.0f : 1.0f;
}

// Progress within the loop that `elapsed` falls in, backwards on the odd loops of a yoyo.
float LoopProgress(const TweenState& state) {
    // At duration 2, elapsed 2.5 lies in loop 1 with progress 0.25, which a yoyo plays as 0.75.
    const float loop = std::floor(state.elapsed / state.duration);
    const float progress = state.elapsed / state.duration - loop;
    const bool backwards = state.loopType == LoopType::Yoyo && std::fmod(loop, 2.0f) == 1.0f;
    return backwards ? 1.0f - progress : progress;
}

bool Finished(const TweenState& state) {
    // Holds for endless tweens too, and keeps a zero duration from reaching the divisions in
    // LoopProgress.
    if (state.duration <= 0.0f) {
        return true;
    }
    return !Endless(state) && state.elapsed >= state.duration * static_cast<float>(state.loops);
}

}  // namespace

TweenManager& TweenManager::Get() {
    static TweenManager manager;
    return manager;
}

Tween TweenManager::Add(TweenState*& state) {
    std::uint32_t index = 0;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        if (slotCount_ % kChunkSize == 0) {
            // Growth adds a chunk and leaves existing states at their addresses, so references
            // held across callbacks stay valid.
            chunks_.push_back(std::make_unique<TweenState[]>(kChunkSize));
        }
        index = slotCount_++;
    }
    TweenState& slot = Slot(index);
    // The generation outlives the wipe; starting over would let handles to an earlier tween match
    // this one.
    const std::uint32_t generation = slot.generation;
    slot = TweenState{};
    slot.generation = generation;
    slot.serial = nextSerial_++;
    slot.alive = true;
    ++activeCount_;
    state = &slot;
    return Tween(index, generation);
}

TweenState* TweenManager::Find(Tween tween) {
    if (tween.index_ >= slotCount_) {
        return nullptr;
    }
    TweenState& state = Slot(tween.index_);
    return state.alive && state.generation == tween.generation_ ? &state : nullptr;
}

TweenManager::Pass::~Pass() {
    // Step may still hold a reference to a slot its callback killed, so slots released in a pass
    // are not reused until the last nested one is over.
    if (--manager_.passDepth_ > 0) {
        return;
    }
    for (std::uint32_t index : manager_.releasedInPass_) {
        manager_.FreeSlot(index);
    }
    manager_.releasedInPass_.clear();
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    const Pass pass(*this);
    const std::uint64_t bornBefore = nextSerial_;
    const std::uint32_t count = slotCount_;
    for (std::uint32_t index = 0; index < count; ++index) {
        const TweenState& state = Slot(index);
        // A callback can fill a free slot below count, so the index bound alone would not keep new
        // tweens out of this pass.
        if (state.alive && state.serial < bornBefore) {
            Step(index, state.unscaled ? unscaledDelta : scaledDelta);
        }
    }
}

bool TweenManager::LinkLost(const TweenState& state) const {
    const bool objectLost = state.channel != TweenChannel::Value && state.object.Get() == nullptr;
    return objectLost || (state.linked && state.link.Get() == nullptr);
}

void TweenManager::Step(std::uint32_t index, float delta) {
    TweenState& state = Slot(index);
    if (LinkLost(state)) {
        Release(index);
        return;
    }
    if (!state.started) {
        // With 0.01 left and a delta of 0.016, the delay ends and 0.006 seconds are played at
        // once.
        state.delayLeft -= delta;
        if (state.delayLeft > 0.0f) {
            return;
        }
        // What is left of the frame after the delay counts as played time.
        delta = -state.delayLeft;
        state.delayLeft = 0.0f;
        StartChannel(state);
        state.started = true;
    }
    state.elapsed += delta;
    const bool finished = Finished(state);
    if (!finished && Endless(state)) {
        // Two loops keep the yoyo's direction; the wrap keeps float precision over long runs.
        state.elapsed = std::fmod(state.elapsed, 2.0f * state.duration);
    }
    // The last step cannot use LoopProgress: one loop of 1 second at elapsed 1.01 would read as
    // 0.01 into the next.
    WriteChannel(state, EaseValue(state.ease, finished ? FinalProgress(state) : LoopProgress(state)));

    const std::uint32_t generation = state.generation;
    if (state.onUpdate) {
        // Run from a local, so the callback may replace itself or kill its own tween.
        std::function<void()> callback = std::move(state.onUpdate);
        callback();
        if (!state.alive || state.generation != generation) {
            return;
        }
        if (!state.onUpdate) {
            state.onUpdate = std::move(callback);
        }
    }
    if (finished) {
        Finish(index);
    }
}

// The slot is released before the callback runs, so inside it the tween is already inactive and
// completing it again does nothing.
void TweenManager::Finish(std::uint32_t index) {
    std::function<void()> callback = std::move(Slot(index).onComplete);
    Release(index);
    if (callback) {
        callback();
    }
}

void TweenManager::Complete(Tween tween) {
    TweenState* state = Find(tween);
    if (!state) {
        return;
    }
    const Pass pass(*this);
    if (LinkLost(*state)) {
        Release(tween.index_);
        return;
    }
    if (!state->started) {
        StartChannel(*state);
        state->started = true;
    }
    WriteChannel(*state, EaseValue(state->ease, FinalProgress(*state)));
    Finish(tween.index_);
}

void TweenManager::Kill(Tween tween, bool complete) {
    if (complete) {
        Complete(tween);
    } else if (Find(tween)) {
        Release(tween.index_);
    }
}

void TweenManager::Kill(TweenTarget target, bool complete) {
    // Id 0 is the default target, so matching it would kill every tween that was never given one.
    if (target.id == 0) {
        return;
    }
    const Pass pass(*this);
    const std::uint64_t bornBefore = nextSerial_;
    const std::uint32_t count = slotCount_;
    for (std::uint32_t index = 0; index < count; ++index) {
        const TweenState& state = Slot(index);
        if (state.alive && state.target == target && state.serial < bornBefore) {
            Kill(HandleOf(index), complete);
        }
    }
}

void TweenManager::Release(std::uint32_t index) {
    TweenState& state = Slot(index);
    state.alive = false;
    // Zero is skipped on wraparound because default handles carry it.
    if (++state.generation == 0) {
        state.generation = 1;
    }
    --activeCount_;
    if (passDepth_ > 0) {
        releasedInPass_.push_back(index);
    } else {
        FreeSlot(index);
    }
}

void TweenManager::FreeSlot(std::uint32_t index) {
    TweenState& state = Slot(index);
    state.access = std::monostate{};
    state.onUpdate = nullptr;
    state.onComplete = nullptr;
    state.link.Reset();
    state.object.Reset();
    freeSlots_.push_back(index);
}

void TweenManager::Reset() {
    for (std::uint32_t index = 0; index < slotCount_; ++index) {
        if (Slot(index).alive) {
            Release(index);
        }
    }
    // Hand slots out from the lowest again, so a run after a reset fills the pool as a fresh one would.
    freeSlots_.clear();
    // Pushed from the highest down because Add takes from the back: three slots go in as 2, 1, 0
    // and slot 0 comes out first.
    for (std::uint32_t index = slotCount_; index > 0; --index) {
        freeSlots_.push_back(index - 1);
    }
}

}  // namespace rn
