#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Tween.h"
#include "engine/core/TweenState.h"

namespace rn {

// Owns and advances every tween. Slots live in fixed-size chunks that are never moved or freed, so
// a running callback may start or kill tweens, and a steady stream of tweens allocates nothing once
// the pool has grown to the largest number alive at once.
class TweenManager {
public:
    static TweenManager& Get();

    // The engine calls this once a frame, in the tween phase.
    void Update(float scaledDelta, float unscaledDelta);
    // Ends every tween quietly (tests and shutdown; not from a tween callback). Handles made before
    // stay safe and inactive.
    void Reset();

    // A fresh slot with default settings; the caller fills in what to animate.
    Tween Add(TweenState*& state);
    // The live state a handle names, or nullptr.
    TweenState* Find(Tween tween);

    void Kill(Tween tween, bool complete);
    void Complete(Tween tween);
    // Kills every tween filed under the target; tweens made by those completions are spared.
    void Kill(TweenTarget target, bool complete);

    std::size_t ActiveCount() const { return activeCount_; }

private:
    static constexpr std::uint32_t kChunkSize = 256;

    // Releases made while a pass runs (an update, a completion, a kill by target) free their slots
    // only when the outermost pass ends, as a callback stored in the slot may still be running.
    class Pass {
    public:
        explicit Pass(TweenManager& manager) : manager_(manager) { ++manager_.passDepth_; }
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        ~Pass();

    private:
        TweenManager& manager_;
    };

    TweenManager() = default;
    TweenState& Slot(std::uint32_t index) { return chunks_[index / kChunkSize][index % kChunkSize]; }
    Tween HandleOf(std::uint32_t index) { return Tween(index, Slot(index).generation); }
    // Moves a tween by `delta` seconds and runs its callbacks.
    void Step(std::uint32_t index, float delta);
    void Finish(std::uint32_t index);
    void Release(std::uint32_t index);
    void FreeSlot(std::uint32_t index);
    bool LinkLost(const TweenState& state) const;

    std::vector<std::unique_ptr<TweenState[]>> chunks_;
    std::uint32_t slotCount_ = 0;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::uint32_t> releasedInPass_;
    std::uint64_t nextSerial_ = 1;
    std::size_t activeCount_ = 0;
    int passDepth_ = 0;
};

}  // namespace rn
