#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/frame/EventConnections.h"

// Makes the objects the ninja throws: a kunai from its hand, a smoke bomb at its feet.
class WeaponInstaller : public rn::Component {
public:
    // Set with the ninja's template.
    rn::Template kunaiTemplate;
    rn::Ref<rn::GameObject> startPoint;  // at the hand, facing the throw
    rn::Template bombTemplate;

    rn::Ref<rn::GameObject> weapone;  // the last object made

    // Handlers of kunaiInstalled and smokeBombInstalled.
    void InstantiateKunai(glm::vec3 target);
    void InstantiateBomb(bool activate);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    EventConnections subscriptions_;
};
