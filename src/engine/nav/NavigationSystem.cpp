/*
 * Matches agents to surfaces and runs the navigation part of each frame. Components register
 * themselves here when enabled; Place then looks for the nearest mesh and adds the agent to that
 * surface's crowd, and agents that find none stay in agents_ to be tried again. PostUpdate
 * re-places agents, lets them send requests, steps the crowds and copies the results back. The
 * lists hold plain pointers, so a component has to unregister before it is destroyed.
 */
#include "engine/nav/NavigationSystem.h"

#include <algorithm>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"

namespace rn {

NavigationSystem& NavigationSystem::Get() {
    // Never destroyed: components may still unregister while statics are torn down at exit.
    static NavigationSystem* system = new NavigationSystem();
    return *system;
}

NavigationSystem::NavigationSystem() {
    Engine::Get().AddSystem(*this);
}

void NavigationSystem::AddSurface(NavMeshSurface& surface) {
    surfaces_.push_back(&surface);
    // Agents enabled before this surface may have been waiting for it.
    PlaceWaitingAgents();
}

void NavigationSystem::RemoveSurface(NavMeshSurface& surface) {
    // Agents let go here are offered the remaining surfaces at the next PostUpdate.
    DetachAgents(surface);
    std::erase(surfaces_, &surface);
}

void NavigationSystem::AddAgent(NavMeshAgent& agent) {
    agents_.push_back(&agent);
    Place(agent);
}

void NavigationSystem::RemoveAgent(NavMeshAgent& agent) {
    if (agent.isOnNavMesh()) {
        agent.LeaveCrowd();
    }
    std::erase(agents_, &agent);
}

void NavigationSystem::DetachAgents(NavMeshSurface& surface) {
    for (NavMeshAgent* agent : agents_) {
        if (agent->surface_ == &surface) {
            agent->LeaveCrowd();
        }
    }
}

void NavigationSystem::PlaceWaitingAgents() {
    for (NavMeshAgent* agent : agents_) {
        if (!agent->isOnNavMesh()) {
            Place(*agent);
        }
    }
}

// Picks the surface whose mesh point is closest to the agent within its placement reach; on a tie
// the one registered first wins. Returns false, leaving the agent off the mesh, when none is in
// reach or the crowd refuses it.
bool NavigationSystem::Place(NavMeshAgent& agent) {
    const glm::vec3 position = agent.transform().position();
    NavMeshSurface* best = nullptr;
    NavPoint bestPoint;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (NavMeshSurface* surface : surfaces_) {
        if (!surface->navMesh()) {
            continue;
        }
        const auto point = surface->navMesh()->FindNearest(position, agent.placementReach());
        if (point && glm::distance(point->position, position) < bestDistance) {
            best = surface;
            bestPoint = *point;
            bestDistance = glm::distance(point->position, position);
        }
    }
    if (!best) {
        return false;
    }
    // Making room replaces the crowd but not the mesh, so bestPoint stays valid; the crowd itself
    // must be fetched again afterwards.
    if (best->crowd()->agentCount() == best->crowd()->capacity()) {
        MakeRoom(*best);
    }
    const int index = best->crowd()->Add(bestPoint, agent.crowdParams());
    if (index < 0) {
        return false;
    }
    agent.JoinCrowd(*best, index);
    return true;
}

void NavigationSystem::MakeRoom(NavMeshSurface& surface) {
    // A Detour crowd cannot grow: move everyone into one twice the size.
    std::vector<NavMeshAgent*> moved;
    // Collected before detaching, since LeaveCrowd clears the surface_ this test relies on.
    for (NavMeshAgent* agent : agents_) {
        if (agent->surface_ == &surface) {
            moved.push_back(agent);
        }
    }
    DetachAgents(surface);
    surface.ReplaceCrowd(surface.crowd()->capacity() * 2);
    // A full crowd of 32 becomes one of 64, so putting these agents back cannot call MakeRoom on
    // this surface again.
    for (NavMeshAgent* agent : moved) {
        Place(*agent);
    }
}

void NavigationSystem::PostUpdate() {
    for (NavMeshAgent* agent : agents_) {
        if (agent->isOnNavMesh() && agent->MovedByOthers()) {
            // Leaving makes the next test place the agent again from its new position, within the
            // same frame.
            agent->LeaveCrowd();
        }
        if (!agent->isOnNavMesh() && !Place(*agent)) {
            agent->WarnOffMesh();
        }
    }
    for (NavMeshAgent* agent : agents_) {
        if (agent->isOnNavMesh()) {
            agent->BeforeCrowdUpdate();
        }
    }
    const float seconds = Time::deltaTime;
    if (seconds > 0.0f) {
        for (NavMeshSurface* surface : surfaces_) {
            if (surface->crowd()) {
                surface->crowd()->Update(seconds);
            }
        }
    }
    // Runs even when no time has passed; FollowCrowd then sets the position but skips the turn.
    for (NavMeshAgent* agent : agents_) {
        if (agent->isOnNavMesh()) {
            agent->FollowCrowd(seconds);
        }
    }
}

}  // namespace rn
