/*
 * Builds a surface's mesh and crowd as a pair and swaps them in only once the new mesh exists.
 * Enabling registers the surface with NavigationSystem, which moves agents in and out of the crowd
 * around each swap.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavigationSystem.h"

namespace rn {
namespace {

constexpr int kInitialCrowdCapacity = 32;

}  // namespace

bool NavMeshSurface::BuildNavMesh() {
    return BuildNavMesh(CollectNavGeometry(gameObject(), walkableLayerMask));
}

bool NavMeshSurface::BuildNavMesh(const NavBuildInput& input) {
    std::string error;
    std::unique_ptr<NavMesh> built = NavMesh::Build(input, buildSettings, error);
    if (!built) {
        LogError("NavMeshSurface on '" + gameObject().name() + "': navigation mesh not built: " + error +
                 (mesh_ ? "; the previous one stays" : ""));
        return false;
    }
    NavigationSystem& system = NavigationSystem::Get();
    // The order matters: agents leave while the old crowd still exists to remove them, its
    // capacity is read before it goes, and it goes before the mesh it was built on.
    system.DetachAgents(*this);
    const int capacity = crowd_ ? crowd_->capacity() : kInitialCrowdCapacity;
    crowd_.reset();
    mesh_ = std::move(built);
    ReplaceCrowd(capacity);
    system.PlaceWaitingAgents();
    return true;
}

void NavMeshSurface::ReplaceCrowd(int capacity) {
    crowd_.reset();
    crowd_ = std::make_unique<NavCrowd>(*mesh_, capacity);
}

void NavMeshSurface::OnEnable() {
    NavigationSystem::Get().AddSurface(*this);
}

void NavMeshSurface::OnDisable() {
    NavigationSystem::Get().RemoveSurface(*this);
}

}  // namespace rn
