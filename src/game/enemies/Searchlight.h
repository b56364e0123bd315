#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Tween.h"
#include "game/frame/EventConnections.h"

// A searchlight that sweeps 25 degrees either side of where it was set, turns to every noise on
// the field and keeps re-aiming at the last one while the alarm is on. A power cut stills it
// until the next noise.
class Searchlight : public rn::Component {
public:
    enum class TurnSide { Right, Left, LookAt };

    glm::vec3 turnR{0.0f};
    glm::vec3 turnL{0.0f};
    glm::vec3 lookAtValue{0.0f};
    TurnSide side = TurnSide::Right;

    void LookAtPlayer(glm::vec3 position, float distance);
    void StopSearch();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void RunLeg();
    void SearchlightRotation(const glm::vec3& eulerDegrees);
    void SearchlightLookAt();
    void NextLeg();

    rn::Tween leg_;
    EventConnections subscriptions_;
};
