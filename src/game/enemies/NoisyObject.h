#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "game/frame/EventConnections.h"
#include "game/frame/IStrikeable.h"

// The noise trigger of a prop or a searchlight beam: the ninja or its kunai entering it makes a
// noise that guards within the hearing radius run to and every searchlight turns to. A beam
// raises the searchlight alarm instead, until the ninja leaves it or the power is cut.
class NoisyObject : public rn::Component, public IStrikeable {
public:
    enum class NoisyObjectTipe { Car, Bin, Telephone, SearchLight, Barrel };

    NoisyObjectTipe noisyTipe = NoisyObjectTipe::Bin;
    float noisyDist = 10.0f;

    void DisableSearchLight();
    void StopAlarm();

    void OnTriggerEnter(rn::Collider& other) override;
    void OnTriggerExit(rn::Collider& other) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void MakeNoise(const glm::vec3& position);
    EventConnections subscriptions_;
};
