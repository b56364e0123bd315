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
    std::erase(systems_, &system);
}

void Engine::Tick(float frameSeconds) {
    World& world = World::Get();
    Time::BeginFrame(frameSeconds);
    for (EngineSystem* system : systems_) {
        system->EarlyUpdate();
    }
    fixedAccumulator_ += Time::deltaTime;
    int steps = 0;
    while (fixedAccumulator_ + 1e-6 >= Time::fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        ++steps;
        for (EngineSystem* system : systems_) {
            system->FixedStep(Time::fixedDeltaTime);
        }
        world.RunFixedUpdates();
    }
    if (steps == kMaxFixedStepsPerFrame) {
        fixedAccumulator_ = 0.0;
    }
    world.RunStarts();
    world.RunUpdates();
    for (EngineSystem* system : systems_) {
        system->PostUpdate();
    }
    SequenceScheduler::Get().Tick();
    TweenManager::Get().Update(Time::deltaTime, Time::unscaledDeltaTime);
    world.RunLateUpdates();
    world.FlushDestroys();
    if (SceneManager::ProcessPendingLoad()) {
        world.FlushDestroys();
    }
    for (EngineSystem* system : systems_) {
        system->Render();
    }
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
