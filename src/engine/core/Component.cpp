/*
 * Gives components their enabled switch and their timed sequences, handing hook delivery to the
 * World and running to the shared SequenceScheduler.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace rn {
namespace {

// The parameters are taken by value so that the coroutine owns them across the wait; a reference
// could dangle by then.
Sequence InvokeAfter(std::function<void()> action, float seconds) {
    co_await Wait(seconds);
    action();
}

}  // namespace

Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // The flag is stored even when no hook can be delivered now.
    if (!gameObject_ || !awoken_ || destroyRequested_ || !gameObject_->activeInHierarchy()) {
        return;
    }
    // Nothing is sent when the component was already told of this state.
    if (enabled != enableDelivered_) {
        World::Get().Deliver(*this, enabled);
    }
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    // Callers, Invoke's included, get an empty handle back when the start is refused.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyRequested_) {
        LogWarning("sequence not started: " + (gameObject_ ? gameObject_->name() : std::string("?")) +
                   " is inactive");
        return {};
    }
    return SequenceScheduler::Get().Start(*this, std::move(sequence));
}

void Component::StopSequence(SequenceHandle handle) {
    SequenceScheduler::Get().Stop(handle);
}

void Component::StopAllSequences() {
    SequenceScheduler::Get().StopAllOf(*this);
}

SequenceHandle Component::Invoke(std::function<void()> action, float seconds) {
    return StartSequence(InvokeAfter(std::move(action), seconds));
}

}  // namespace rn
