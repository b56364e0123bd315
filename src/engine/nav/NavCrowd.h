#pragma once

#include <DetourCrowd.h>

#include <glm/glm.hpp>
#include <vector>

#include "engine/nav/NavMesh.h"

namespace rn {

struct NavAgentParams {
    float radius = 0.4f;
    float height = 2.0f;
    float speed = 3.5f;
    float acceleration = 8.0f;
};

// The agents walking one navigation mesh, steered together by a Detour crowd so they avoid
// each other. Agents are named by the index Add returns.
class NavCrowd {
public:
    NavCrowd(NavMesh& mesh, int capacity);
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;
    ~NavCrowd();

    int capacity() const { return capacity_; }
    int agentCount() const { return agentCount_; }
    NavMesh& mesh() const { return mesh_; }

    // Returns the new agent's index, or -1 when the crowd is full.
    int Add(const NavPoint& at, const NavAgentParams& params);
    void Remove(int agent);
    void SetParams(int agent, const NavAgentParams& params);
    // The path is planned during the next updates.
    void MoveTo(int agent, const NavPoint& target);
    // Slows the agent to a stop at its acceleration and keeps it standing.
    void Halt(int agent);
    void Update(float seconds);

    // Where the agent stands, with its polygon.
    NavPoint Location(int agent) const;
    glm::vec3 Position(int agent) const;
    glm::vec3 Velocity(int agent) const;
    // True from MoveTo until the crowd has a path for it.
    bool PathPending(int agent) const;
    // Length of the path still to walk (to the reachable point nearest the target); 0 without a
    // target. Meaningless while the path is pending.
    float RemainingDistance(int agent) const;

private:
    NavMesh& mesh_;
    dtCrowd* crowd_;
    int capacity_;
    int agentCount_ = 0;
    mutable std::vector<float> corners_;
};

}  // namespace rn
