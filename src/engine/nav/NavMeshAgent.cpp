/*
 * Keeps one agent's destination, stop flag and stopping distance in step with its slot in a
 * surface's crowd. NavigationSystem drives it: JoinCrowd ties it to a crowd, BeforeCrowdUpdate
 * passes on settings and move or halt requests, and FollowCrowd copies the crowd's result back to
 * the object. crowd() dereferences surface_, so isOnNavMesh must hold before it is used. The
 * destination outlives leaving a crowd, while moveRequested_ and halted_ start afresh in the next
 * one.
 */
#include "engine/nav/NavMeshAgent.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavigationSystem.h"

namespace rn {
namespace {

// Below this the direction of motion is noise, so the agent keeps its heading.
constexpr float kTurnMinSpeed = 0.1f;
constexpr float kSameDestination = 1e-4f;
constexpr float kMovedByOthers = 1e-3f;

// Heading about the up axis in radians: 0 along +z and a quarter turn along +x, matching the
// rotation FollowCrowd builds.
float Yaw(const glm::vec3& direction) {
    return std::atan2(direction.x, direction.z);
}

}  // namespace

void NavMeshAgent::OnEnable() {
    NavigationSystem::Get().AddAgent(*this);
}

void NavMeshAgent::OnDisable() {
    NavigationSystem::Get().RemoveAgent(*this);
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    // Callers often set the same point every frame; re-planning each time would stall the agent.
    if (hasDestination_ && glm::distance(target, destination_) < kSameDestination) {
        return isOnNavMesh();
    }
    destination_ = target;
    hasDestination_ = true;
    moveRequested_ = false;
    if (!isOnNavMesh()) {
        return false;
    }
    if (!isStopped) {
        RequestMove();
    }
    return true;
}

// A destination not yet handed to the crowd counts as pending too, so remainingDistance does not
// report the length of an earlier path.
bool NavMeshAgent::pathPending() const {
    return isOnNavMesh() && hasDestination_ && (!moveRequested_ || crowd().PathPending(crowdIndex_));
}

float NavMeshAgent::remainingDistance() const {
    if (!hasDestination_) {
        return 0.0f;
    }
    if (!isOnNavMesh() || pathPending()) {
        return std::numeric_limits<float>::infinity();
    }
    return crowd().RemainingDistance(crowdIndex_);
}

glm::vec3 NavMeshAgent::velocity() const {
    return isOnNavMesh() ? crowd().Velocity(crowdIndex_) : glm::vec3(0.0f);
}

// Half extents of the search box: the default radius 0.4 and height 2 give 1.3 to each side and 2
// up or down.
glm::vec3 NavMeshAgent::placementReach() const {
    const float sideways = radius * 2.0f + 0.5f;
    return {sideways, height, sideways};
}

NavCrowd& NavMeshAgent::crowd() const {
    return *surface_->crowd();
}

bool NavMeshAgent::MovedByOthers() const {
    return glm::distance(transform().position(), placedAt_) > kMovedByOthers;
}

void NavMeshAgent::JoinCrowd(NavMeshSurface& surface, int index) {
    surface_ = &surface;
    crowdIndex_ = index;
    placedAt_ = transform().position();
    moveRequested_ = false;
    halted_ = false;
    warnedOffMesh_ = false;
}

void NavMeshAgent::LeaveCrowd() {
    // Must come before surface_ is cleared, because crowd() reads it.
    crowd().Remove(crowdIndex_);
    surface_ = nullptr;
    crowdIndex_ = -1;
}

void NavMeshAgent::RequestMove() {
    const std::optional<NavPoint> target =
        crowd().mesh().FindNearestReachable(crowd().Location(crowdIndex_), destination_);
    if (target) {
        crowd().MoveTo(crowdIndex_, *target);
    }
    // Set even when no reachable point was found, so the search is not repeated every frame.
    moveRequested_ = true;
    halted_ = false;
}

void NavMeshAgent::Halt() {
    crowd().Halt(crowdIndex_);
    halted_ = true;
}

void NavMeshAgent::BeforeCrowdUpdate() {
    crowd().SetParams(crowdIndex_, crowdParams());
    if (!hasDestination_) {
        return;
    }
    if (isStopped) {
        if (!halted_) {
            Halt();
            moveRequested_ = false;  // walk on from wherever it stands when released
        }
        return;
    }
    if (!moveRequested_) {
        RequestMove();
        return;
    }
    if (crowd().PathPending(crowdIndex_)) {
        return;
    }
    // Stays false with a stoppingDistance of 0. Unlike isStopped, halting on arrival leaves
    // moveRequested_ set, so this check keeps running on later frames.
    const bool arrived =
        stoppingDistance > 0.0f && crowd().RemainingDistance(crowdIndex_) <= stoppingDistance;
    if (arrived && !halted_) {
        Halt();
    } else if (!arrived && halted_) {
        RequestMove();  // pushed back out of reach by another agent
    }
}

void NavMeshAgent::FollowCrowd(float seconds) {
    Transform& body = transform();
    body.SetPosition(crowd().Position(crowdIndex_));
    placedAt_ = body.position();
    const glm::vec3 motion = crowd().Velocity(crowdIndex_);
    if (glm::length(glm::vec2(motion.x, motion.z)) < kTurnMinSpeed || seconds <= 0.0f) {
        return;
    }
    const float current = Yaw(body.forward());
    const float wanted = Yaw(motion);
    // Takes the short way round: from 170 to -170 degrees the raw difference is -340, which
    // remainder turns into 20. At 120 degrees per second, a 0.02 s frame then allows 2.4 of them.
    const float turn = std::remainder(wanted - current, 2.0f * glm::pi<float>());
    const float maxTurn = glm::radians(angularSpeed) * seconds;
    const float yaw = current + glm::clamp(turn, -maxTurn, maxTurn);
    body.SetRotation(glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f)));
}

void NavMeshAgent::WarnOffMesh() {
    if (warnedOffMesh_) {
        return;
    }
    warnedOffMesh_ = true;
    const glm::vec3 p = transform().position();
    std::ostringstream text;
    text << "NavMeshAgent on '" << gameObject().name() << "' is not on a navigation mesh at (" << p.x << ", "
         << p.y << ", " << p.z << "): it stays where it is";
    LogWarning(text.str());
}

}  // namespace rn
