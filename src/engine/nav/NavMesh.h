#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/nav/NavBuildInput.h"
#include "engine/nav/NavBuildSettings.h"

namespace rn {

// A point on the mesh and the polygon it lies in.
struct NavPoint {
    dtPolyRef polygon = 0;
    glm::vec3 position{0.0f};
};

// A built navigation mesh (one Detour tile) with the queries agents and game code need.
class NavMesh {
public:
    // Voxelises the walkable triangles, carves the obstacles out by the agent radius and builds
    // the polygons. Returns nullptr and says why in `error` when nothing walkable remains.
    static std::unique_ptr<NavMesh> Build(const NavBuildInput& input, const NavBuildSettings& settings,
                                          std::string& error);

    // Takes ownership of an initialised Detour mesh.
    explicit NavMesh(dtNavMesh* mesh);
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;
    ~NavMesh();

    // The closest point of the mesh within `halfExtents` of `point`.
    std::optional<NavPoint> FindNearest(const glm::vec3& point, const glm::vec3& halfExtents) const;
    // The closest point of the whole mesh, however far away.
    std::optional<NavPoint> FindNearestAnywhere(const glm::vec3& point) const;
    // The closest point to `point` that a walk from `from` can reach.
    std::optional<NavPoint> FindNearestReachable(const NavPoint& from, const glm::vec3& point) const;
    // Corners of the shortest walk from the mesh point nearest to start to the reachable point
    // nearest to end, both included.
    std::vector<glm::vec3> FindPath(const glm::vec3& start, const glm::vec3& end) const;

    int polygonCount() const;
    glm::vec3 boundsMin() const { return boundsMin_; }
    glm::vec3 boundsMax() const { return boundsMax_; }

    dtNavMesh& detour() { return *mesh_; }
    const dtNavMeshQuery& query() const { return *query_; }
    const dtQueryFilter& filter() const { return filter_; }

private:
    // Labels every polygon with the number of the connected piece of mesh it belongs to.
    void FindIslands();
    int IslandOf(dtPolyRef polygon) const { return islands_[mesh_->decodePolyIdPoly(polygon)]; }

    dtNavMesh* mesh_;
    dtNavMeshQuery* query_;
    dtQueryFilter filter_;
    glm::vec3 boundsMin_{0.0f};
    glm::vec3 boundsMax_{0.0f};
    std::vector<int> islands_;  // by polygon index
};

// Polygon flag every walkable polygon carries (Detour's default filter skips flag-less ones).
constexpr unsigned short kNavWalkableFlag = 1;

}  // namespace rn
