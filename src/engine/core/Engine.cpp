#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/core/Sequence.h"
#include "engine/core/Time.h"
#include "engine/core/TweenManager.h"
#include "engine/core/World.h"

namespace rn {
namespace {

// A long hitch must not make physics spiral; the rest of the time is dropped.
constexpr int kMaxFixedStepsPerFrame = 8;

}  // namespace

Engine& Engine::Get() {
    static Engine engine;
    return engine;
}

void Engine::AddSystem(EngineSystem& system) {
    if (std::find(systems_.begin(), systems_.end(), &system) == systems_.end()) {
        systems_.push_back(&system);
    }
}

void Engine::RemoveSystem(EngineSystem& system) {
    // Only the slot is cleared, so a pass under way keeps its place; the next frame compacts.
    std::replace(systems_.begin(), systems_.end(), &system, static_cast<EngineSystem*>(nullptr));
}

template <typename Hook>
void Engine::EachSystem(Hook hook) {
    // By index: a system may start another mid-pass (audio starts on the first sound played).
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        if (systems_[i] != nullptr) {
            hook(*systems_[i]);
        }
    }
}

void Engine::Tick(float frameSeconds) {
    World& world = World::Get();
    std::erase(systems_, nullptr);
    Time::BeginFrame(frameSeconds);
    EachSystem([](EngineSystem& system) { system.EarlyUpdate(); });
    fixedAccumulator_ += Time::deltaTime;
    int steps = 0;
    while (fixedAccumulator_ + 1e-6 >= Time::fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        ++steps;
        EachSystem([](EngineSystem& system) { system.FixedStep(Time::fixedDeltaTime); });
        world.RunFixedUpdates();
    }
    if (steps == kMaxFixedStepsPerFrame) {
        fixedAccumulator_ = 0.0;
    }
    world.RunStarts();
    world.RunUpdates();
    EachSystem([](EngineSystem& system) { system.PostUpdate(); });
    SequenceScheduler::Get().Tick();
    TweenManager::Get().Update(Time::deltaTime, Time::unscaledDeltaTime);
    world.RunLateUpdates();
    world.FlushDestroys();
    if (SceneManager::ProcessPendingLoad()) {
        world.FlushDestroys();
    }
    EachSystem([](EngineSystem& system) { system.Render(); });
}

void Engine::Reset() {
    World::Get().Reset();
    TweenManager::Get().Reset();
    SceneManager::Reset();
    Time::Reset();
    fixedAccumulator_ = 0.0;
    quitRequested_ = false;
}

}  // namespace rn
