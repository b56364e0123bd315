#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Ease.h"

namespace rn {

class Object;

enum class LoopType {
    Restart,  // every loop starts again from the start value
    Yoyo,     // every other loop plays backwards
};

// What a tween animates, so that all tweens of one thing can be killed together.
struct TweenTarget {
    std::uint64_t id = 0;  // 0 names nothing

    static TweenTarget Of(const Object& object);
    bool operator==(const TweenTarget&) const = default;
};

// A handle to a running value animation, made by the functions in Tweens.h. Cheap to copy and safe
// to keep: once the tween has ended, every call is ignored and IsActive() is false. Settings are
// chained, each returning the handle:
//
//   Tweens::Move(transform, target, 0.5f).SetEase(Ease::InOutSine).SetDelay(0.2f).OnComplete(next);
class Tween {
public:
    Tween() = default;

    Tween SetEase(Ease ease) const;
    // Waits this many seconds before the first loop starts (and before start values are read).
    Tween SetDelay(float seconds) const;
    // Plays `loops` times in all; -1 plays for ever. 0 counts as 1.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    // True: the tween runs on unscaled time, so it goes on while the game is paused.
    Tween SetUpdate(bool unscaledTime) const;
    // Files the tween under `target` and ends it quietly (no callbacks) once `target` is destroyed.
    // Transform tweens start filed under their game object and end with it whatever they are filed under.
    Tween SetTarget(Object& target) const;
    // Called after every step that changed the value, the last one included.
    Tween OnUpdate(std::function<void()> callback) const;
    // Called once, after the last loop or on Complete(); never when killed without completing.
    Tween OnComplete(std::function<void()> callback) const;

    // Stops where it is; with `complete`, jumps to the end first as Complete() does.
    void Kill(bool complete = false) const;
    // Jumps to the final value of the last loop (the end value for endless loops), then completes.
    void Complete() const;
    bool IsActive() const;

    bool operator==(const Tween&) const = default;

private:
    friend class TweenManager;
    Tween(std::uint32_t index, std::uint32_t generation) : index_(index), generation_(generation) {}

    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;  // slots start at generation 1, so a default handle names nothing
};

}  // namespace rn
