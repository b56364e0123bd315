#pragma once

#include <memory>

#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSimulation.h"
#include "engine/render/Renderer.h"

namespace rn {

// Particles emitted from its object, simulated each frame on scaled time. With `playOnAwake` it
// plays whenever it becomes enabled; disabling it (or its object) stops it and clears its particles.
// Without a material of its own it draws soft round dots ("Sprites/Default").
class ParticleSystem : public Renderer {
public:
    ParticleSystem() : ParticleSystem(ParticlePreset{}) {}
    explicit ParticleSystem(const ParticlePreset& preset);

    void Play() { simulation_.Play(); }
    void Stop(bool clear = false) { simulation_.Stop(clear); }
    void Clear() { simulation_.Clear(); }
    void Emit(int count);
    bool isPlaying() const { return simulation_.isPlaying(); }
    bool isEmitting() const { return simulation_.isEmitting(); }
    std::size_t particleCount() const { return simulation_.particleCount(); }

    const ParticleSettings& settings() const { return simulation_.settings(); }
    ParticleSettings& mutableSettings() { return simulation_.mutableSettings(); }
    const ParticleSimulation& simulation() const { return simulation_; }

    Aabb bounds() const override;
    void Collect(DrawList& draws) const override;

protected:
    const std::shared_ptr<Material>& DefaultMaterial() const override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    ParticleSimulation simulation_;
};

}  // namespace rn
