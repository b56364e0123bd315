/*
 * Swings a searchlight by a chain of tweens: RunLeg starts the leg that side names, and its
 * completion calls NextLeg, which picks a side and calls RunLeg again. A noise breaks into the
 * chain with a look-at leg. A power cut kills the running leg and starts no other.
 */
#include "game/enemies/Searchlight.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/Tweens.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"

namespace {

constexpr float kSweepHalfAngle = 25.0f;
constexpr float kSweepSeconds = 5.0f;
constexpr float kLookAtSeconds = 1.0f;

}  // namespace

void Searchlight::OnEnable() {
    subscriptions_.Connect(EventSender::receivePosition, this, &Searchlight::LookAtPlayer);
    subscriptions_.Connect(EventSender::noElectricity, this, &Searchlight::StopSearch);
}

void Searchlight::OnDisable() {
    subscriptions_.DisconnectAll();
}

void Searchlight::Start() {
    const float yaw = transform().localEulerAngles().y;
    // A starting yaw of 90 gives ends at 115 and 65. The first leg covers half a sweep in the full
    // time, so it turns at half the pace.
    turnR = {0.0f, yaw + kSweepHalfAngle, 0.0f};
    turnL = {0.0f, yaw - kSweepHalfAngle, 0.0f};
    RunLeg();
}

void Searchlight::RunLeg() {
    switch (side) {
        case TurnSide::Right:
            SearchlightRotation(turnR);
            break;
        case TurnSide::Left:
            SearchlightRotation(turnL);
            break;
        case TurnSide::LookAt:
            SearchlightLookAt();
            break;
    }
}

void Searchlight::SearchlightRotation(const glm::vec3& eulerDegrees) {
    leg_ = rn::Tweens::Rotate(transform(), eulerDegrees, kSweepSeconds)
               .SetEase(rn::Ease::Linear)
               .OnComplete([this] { NextLeg(); });
}

// Turns about the vertical axis only, so the beam stays on the ground.
void Searchlight::SearchlightLookAt() {
    const glm::vec3 euler = transform().eulerAngles();
    const glm::vec3 toTarget = lookAtValue - transform().position();
    float yaw = euler.y;
    // A target straight above or below gives no heading, so the yaw stays. With x first, an offset
    // of (1, 0, 0) gives 90 degrees.
    if (toTarget.x != 0.0f || toTarget.z != 0.0f) {
        yaw = glm::degrees(std::atan2(toTarget.x, toTarget.z));
    }
    leg_ = rn::Tweens::Rotate(transform(), {euler.x, yaw, euler.z}, kLookAtSeconds)
               .SetEase(rn::Ease::Linear)
               .OnComplete([this] { NextLeg(); });
}

void Searchlight::NextLeg() {
    if (GlobalGameBools::searchLightAlarm) {
        side = TurnSide::LookAt;
    } else {
        // After a look-at leg side is not Right, so the sweep resumes to the right.
        side = side == TurnSide::Right ? TurnSide::Left : TurnSide::Right;
    }
    RunLeg();
}

// Every noise anywhere turns every searchlight, however far it is heard.
void Searchlight::LookAtPlayer(glm::vec3 position, float) {
    leg_.Kill();
    side = TurnSide::LookAt;
    lookAtValue = position;
    RunLeg();
}

// Stays where it is until a noise aims it again.
void Searchlight::StopSearch() {
    leg_.Kill();
}
