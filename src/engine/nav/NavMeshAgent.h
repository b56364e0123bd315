#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/nav/NavCrowd.h"

namespace rn {

class NavMeshSurface;

// Walks its object over the navigation mesh it stands on, steered by that surface's crowd.
// Every frame, after the components' updates, it sets the object's world position and turns
// it toward where it is going. Moves in scaled time, so a time scale of 0 freezes it. Moving the
// object from elsewhere puts the agent down again where it was moved to.
class NavMeshAgent : public Component {
public:
    float speed = 3.5f;           // units per second
    float acceleration = 8.0f;    // units per second squared, speeding up and braking
    float angularSpeed = 120.0f;  // degrees per second
    float stoppingDistance = 0.0f;
    float radius = 0.4f;
    float height = 2.0f;
    // Brakes to a stand while set; walks on to the destination once cleared.
    bool isStopped = false;

    // Heads for the reachable mesh point nearest to `target`. Returns false while the agent is
    // off every mesh (the destination is kept for when it gets on one).
    bool SetDestination(const glm::vec3& target);
    bool hasDestination() const { return hasDestination_; }
    glm::vec3 destination() const { return destination_; }
    bool isOnNavMesh() const { return surface_ != nullptr; }
    bool pathPending() const;
    // Length of the path still to walk: 0 without a destination, infinite while unknown (off
    // the mesh, or the path is still being planned).
    float remainingDistance() const;
    glm::vec3 velocity() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;

    NavAgentParams crowdParams() const { return {radius, height, speed, acceleration}; }
    // How far from the mesh the agent may stand and still be put on it.
    glm::vec3 placementReach() const;
    NavCrowd& crowd() const;

    // True when something else moved the object since the agent last placed it.
    bool MovedByOthers() const;
    void JoinCrowd(NavMeshSurface& surface, int index);
    void LeaveCrowd();
    void BeforeCrowdUpdate();
    void FollowCrowd(float seconds);
    void WarnOffMesh();
    void RequestMove();
    void Halt();

    NavMeshSurface* surface_ = nullptr;
    int crowdIndex_ = -1;
    glm::vec3 destination_{0.0f};
    glm::vec3 placedAt_{0.0f};  // world position the agent last gave its object
    bool hasDestination_ = false;
    bool moveRequested_ = false;  // the crowd is steering toward destination_
    bool halted_ = false;         // the crowd was told to stand
    bool warnedOffMesh_ = false;
};

}  // namespace rn
