/*
 * Turns calls on a tween handle into changes to its pooled state. Each setting looks the handle up
 * through Modify, applies its change at once and returns the same handle for chaining; a stale
 * handle finds nothing, so the call has no effect. Killing and completing are passed on to
 * TweenManager.
 */
#include "engine/core/Tween.h"

#include <algorithm>
#include <utility>

#include "engine/core/TweenManager.h"

namespace rn {
namespace {

// Runs `change` on the tween's state if the tween is still alive.
template <class Change>
Tween Modify(const Tween& tween, Change change) {
    if (TweenState* state = TweenManager::Get().Find(tween)) {
        change(*state);
    }
    return tween;
}

}  // namespace

// The generation goes into the lower bits: slot 0 with generation 3 gives (1 << 32) | 3.
TweenTarget TweenTarget::Of(const Object& object) {
    // The slot is offset by one so that no object maps to the empty target.
    return {(std::uint64_t{object.SlotIndex()} + 1) << 32 | object.Generation()};
}

Tween Tween::SetEase(Ease ease) const {
    return Modify(*this, [ease](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return Modify(*this, [seconds](TweenState& state) {
        // Once started, the start value has been read and the delay spent, so a late change is
        // ignored.
        if (!state.started) {
            state.delayLeft = std::max(seconds, 0.0f);
        }
    });
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    return Modify(*this, [loops, type](TweenState& state) {
        // Any negative count becomes -1 for endless, and 0 becomes 1.
        state.loops = loops < 0 ? -1 : std::max(loops, 1);
        state.loopType = type;
    });
}

Tween Tween::SetUpdate(bool unscaledTime) const {
    return Modify(*this, [unscaledTime](TweenState& state) { state.unscaled = unscaledTime; });
}

Tween Tween::SetTarget(Object& target) const {
    return Modify(*this, [&target](TweenState& state) {
        state.target = TweenTarget::Of(target);
        state.link = Ref<Object>(&target);
        state.linked = true;
    });
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    return Modify(*this, [&callback](TweenState& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return Modify(*this, [&callback](TweenState& state) { state.onComplete = std::move(callback); });
}

void Tween::Kill(bool complete) const {
    TweenManager::Get().Kill(*this, complete);
}

void Tween::Complete() const {
    TweenManager::Get().Complete(*this);
}

bool Tween::IsActive() const {
    return TweenManager::Get().Find(*this) != nullptr;
}

}  // namespace rn
