#pragma once

#include <vector>

#include "engine/core/EngineSystem.h"

namespace rn {

class NavMeshAgent;
class NavMeshSurface;

// Puts enabled agents on the enabled surface they stand on and steps every surface's crowd once
// a frame, after the components' updates, by the scaled frame time.
class NavigationSystem final : public EngineSystem {
public:
    // Created on first use, and joins the engine's frame loop then.
    static NavigationSystem& Get();

    void AddSurface(NavMeshSurface& surface);
    void RemoveSurface(NavMeshSurface& surface);
    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);

    // Takes every agent off the surface's crowd, before the crowd or its mesh is replaced.
    void DetachAgents(NavMeshSurface& surface);
    // Tries to put every agent that is off the mesh on one; silent when it cannot.
    void PlaceWaitingAgents();

    void PostUpdate() override;

private:
    NavigationSystem();
    bool Place(NavMeshAgent& agent);
    void MakeRoom(NavMeshSurface& surface);

    std::vector<NavMeshSurface*> surfaces_;
    std::vector<NavMeshAgent*> agents_;
};

}  // namespace rn
