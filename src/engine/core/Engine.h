#pragma once

#include <vector>

#include "engine/core/EngineSystem.h"

namespace rn {

// The frame loop. One Tick is one frame:
//   input (EarlyUpdate) → fixed steps (systems, then FixedUpdate) → Start and Update →
//   PostUpdate → resumed sequences → tweens → LateUpdate → destroys and scene load → Render.
class Engine {
public:
    static Engine& Get();

    void AddSystem(EngineSystem& system);
    void RemoveSystem(EngineSystem& system);

    void Tick(float frameSeconds);

    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Ends every object, sequence and scene and starts time over (tests).
    void Reset();

private:
    Engine() = default;
    template <typename Hook>
    void EachSystem(Hook hook);
    std::vector<EngineSystem*> systems_;
    double fixedAccumulator_ = 0.0;
    bool quitRequested_ = false;
};

}  // namespace rn
