#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/nav/NavBuildInput.h"
#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/LayerMask.h"

namespace rn {

// A navigation mesh over the ground under this object, built when asked, and the crowd of
// agents walking it.
class NavMeshSurface : public Component {
public:
    NavBuildSettings buildSettings;
    // Colliders on these layers are ground; every other solid collider under the object is an
    // obstacle. The game names its ground layer here.
    std::uint32_t walkableLayerMask = kAllLayers;

    // Builds from the colliders under this object as they are now (see CollectNavGeometry).
    // On failure logs why and keeps the previous mesh.
    bool BuildNavMesh();
    // Builds from the given geometry instead, with the same failure rule.
    bool BuildNavMesh(const NavBuildInput& input);

    const NavMesh* navMesh() const { return mesh_.get(); }
    NavCrowd* crowd() const { return crowd_.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;
    // Only while no agent is in the crowd.
    void ReplaceCrowd(int capacity);

    std::unique_ptr<NavMesh> mesh_;
    std::unique_ptr<NavCrowd> crowd_;  // declared after mesh_: it goes first
};

}  // namespace rn
