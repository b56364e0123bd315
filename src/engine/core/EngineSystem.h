#pragma once

namespace rn {

// A module that takes part in the frame loop (input, physics, navigation, audio, rendering).
// Every hook is optional; the engine calls them in the order the systems were added.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void EarlyUpdate() {}              // before fixed steps: read devices, run input callbacks
    virtual void FixedStep(float /*step*/) {}  // once per fixed step, before components' FixedUpdate
    virtual void PostUpdate() {}               // after components' Update: agents, audio
    virtual void Render() {}                   // after destroys and scene loads
};

}  // namespace rn
