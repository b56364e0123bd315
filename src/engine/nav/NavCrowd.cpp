#include "engine/nav/NavCrowd.h"

#include <DetourCommon.h>

#include <glm/gtc/type_ptr.hpp>

namespace rn {
namespace {

// Sizes the crowd's neighbour grid; agents may be larger, it only costs a little speed.
constexpr float kTypicalMaxAgentRadius = 1.0f;

dtCrowdAgentParams ToDetour(const NavAgentParams& params) {
    dtCrowdAgentParams detour{};
    detour.radius = params.radius;
    detour.height = params.height;
    detour.maxSpeed = params.speed;
    detour.maxAcceleration = params.acceleration;
    // Guards dodge and keep apart from those within a few body widths; a wider search only
    // finds more neighbours to weigh.
    detour.collisionQueryRange = params.radius * 5.0f;
    detour.pathOptimizationRange = params.radius * 30.0f;
    detour.separationWeight = 2.0f;
    // Obstacle avoidance is switched per frame in Update. Guards walk short legs on open ground,
    // where the path's corners already are the shortest way: no ray cast ahead every frame to
    // straighten it.
    detour.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
    detour.obstacleAvoidanceType = 0;
    detour.queryFilterType = 0;
    return detour;
}

// Detour's avoidance also shies away from the mesh edge, so an agent bound for a point by a wall
// creeps and wobbles for seconds. Agents dodge only others near them, and not on the last stretch.
bool ShouldAvoid(const dtCrowdAgent& agent) {
    if (agent.nneis == 0) {
        return false;
    }
    // Detour keeps only the next few corners. If the last of them is not flagged as the path's
    // end, the goal is still further on and the agent keeps dodging.
    if (agent.ncorners == 0 || !(agent.cornerFlags[agent.ncorners - 1] & DT_STRAIGHTPATH_END)) {
        return true;
    }
    const float* goal = &agent.cornerVerts[3 * (agent.ncorners - 1)];
    // Measured on the ground plane, so height differences don't count. An agent of radius 0.4
    // stops dodging within 0.8 of its goal.
    return dtVdist2D(agent.npos, goal) > agent.params.radius * 2.0f;
}

}  // namespace

NavCrowd::NavCrowd(NavMesh& mesh, int capacity) : mesh_(mesh), crowd_(dtAllocCrowd()), capacity_(capacity) {
    // The crowd holds on to the mesh from here on, so the mesh must outlive it. init also fills
    // the avoidance sets with defaults, which is why set 0 is copied and adjusted only afterwards.
    crowd_->init(capacity, kTypicalMaxAgentRadius, &mesh.detour());
    *crowd_->getEditableFilter(0) = mesh.filter();
    // Medium-quality avoidance: a few dozen velocity samples per agent and frame.
    dtObstacleAvoidanceParams avoidance = *crowd_->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 1;
    crowd_->setObstacleAvoidanceParams(0, &avoidance);
}

NavCrowd::~NavCrowd() {
    dtFreeCrowd(crowd_);
}

// Only the position is used; Detour looks up the polygon under it itself. The count rises only
// when a slot was free.
int NavCrowd::Add(const NavPoint& at, const NavAgentParams& params) {
    const dtCrowdAgentParams detour = ToDetour(params);
    const int agent = crowd_->addAgent(glm::value_ptr(at.position), &detour);
    if (agent >= 0) {
        ++agentCount_;
    }
    return agent;
}

// The count drops without a check, so pass only an index that Add returned and that has not been
// removed since.
void NavCrowd::Remove(int agent) {
    crowd_->removeAgent(agent);
    --agentCount_;
}

// Replaces the update flags too, which clears the avoidance bit until the next Update decides it
// again.
void NavCrowd::SetParams(int agent, const NavAgentParams& params) {
    const dtCrowdAgentParams detour = ToDetour(params);
    crowd_->updateAgentParameters(agent, &detour);
}

void NavCrowd::MoveTo(int agent, const NavPoint& target) {
    crowd_->requestMoveTarget(agent, target.polygon, glm::value_ptr(target.position));
}

void NavCrowd::Halt(int agent) {
    const float still[3] = {0.0f, 0.0f, 0.0f};
    // A request for zero velocity replaces the move target, so PathPending turns false. Clearing
    // the target instead would leave the state at NONE, for which RemainingDistance reports 0.
    crowd_->requestMoveVelocity(agent, still);
}

void NavCrowd::Update(float seconds) {
    // Walks all slots, not agentCount_, since removals leave gaps. Neighbours and corners are
    // those of the previous update, so the choice lags one frame behind.
    for (int i = 0; i < capacity_; ++i) {
        dtCrowdAgent& agent = *crowd_->getEditableAgent(i);
        if (agent.active) {
            agent.params.updateFlags = ShouldAvoid(agent)
                                           ? agent.params.updateFlags | DT_CROWD_OBSTACLE_AVOIDANCE
                                           : agent.params.updateFlags & ~DT_CROWD_OBSTACLE_AVOIDANCE;
        }
    }
    crowd_->update(seconds, nullptr);
}

NavPoint NavCrowd::Location(int agent) const {
    const dtCrowdAgent& a = *crowd_->getAgent(agent);
    return {a.corridor.getFirstPoly(), glm::make_vec3(a.npos)};
}

glm::vec3 NavCrowd::Position(int agent) const {
    return glm::make_vec3(crowd_->getAgent(agent)->npos);
}

glm::vec3 NavCrowd::Velocity(int agent) const {
    return glm::make_vec3(crowd_->getAgent(agent)->vel);
}

bool NavCrowd::PathPending(int agent) const {
    const unsigned char state = crowd_->getAgent(agent)->targetState;
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

float NavCrowd::RemainingDistance(int agent) const {
    const dtCrowdAgent& a = *crowd_->getAgent(agent);
    if (a.targetState == DT_CROWDAGENT_TARGET_NONE || a.targetState == DT_CROWDAGENT_TARGET_FAILED) {
        return 0.0f;
    }
    // A halted agent keeps its corridor, so the walk left is still known.
    const dtPathCorridor& corridor = a.corridor;
    if (corridor.getPathCount() == 0) {
        return 0.0f;
    }
    // A path over n polygons crosses n - 1 edges, so with start and end it has at most n + 1
    // corners: 3 polygons need room for 4 points, or 12 floats. The buffer is kept between calls
    // to save allocations, so calls on one crowd must not overlap.
    corners_.resize(3 * (corridor.getPathCount() + 1));
    int cornerCount = 0;
    mesh_.query().findStraightPath(corridor.getPos(), corridor.getTarget(), corridor.getPath(),
                                   corridor.getPathCount(), corners_.data(), nullptr, nullptr, &cornerCount,
                                   corridor.getPathCount() + 1);
    float length = 0.0f;
    glm::vec3 from = glm::make_vec3(corridor.getPos());
    // The first corner is the start itself and adds nothing to the length.
    for (int i = 0; i < cornerCount; ++i) {
        const glm::vec3 corner = glm::make_vec3(&corners_[3 * i]);
        length += glm::distance(from, corner);
        from = corner;
    }
    return length;
}

}  // namespace rn
