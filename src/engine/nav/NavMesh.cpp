/*
 * Answers nearest-point and path questions on a Detour mesh made of a single tile. The constructor
 * labels each polygon with the connected piece, or island, it belongs to. FindPath first snaps
 * both ends to the mesh, using those labels to move the goal onto the walker's own island, and
 * then searches for polygons and pulls them into a line of corners.
 */
#include "engine/nav/NavMesh.h"

#include <glm/gtc/type_ptr.hpp>
#include <limits>

namespace rn {
namespace {

// Polygons one path may cross; a field a few tens of units across needs far fewer.
constexpr int kMaxPathPolygons = 512;
// Limit on the nodes one search can hold; a search that exceeds it returns a partial path, which
// FindPath handles.
constexpr int kQueryNodes = 2048;

}  // namespace

// Takes ownership of the mesh, which must already contain its tile, since the header is read here.
NavMesh::NavMesh(dtNavMesh* mesh) : mesh_(mesh), query_(dtAllocNavMeshQuery()) {
    query_->init(mesh_, kQueryNodes);
    filter_.setIncludeFlags(kNavWalkableFlag);
    // The cast picks the const overload of getTile; the non-const one is private in Detour.
    const dtMeshTile* tile = static_cast<const dtNavMesh*>(mesh_)->getTile(0);
    boundsMin_ = glm::make_vec3(tile->header->bmin);
    boundsMax_ = glm::make_vec3(tile->header->bmax);
    FindIslands();
}

// Flood fill over polygon links, with -1 for not yet visited. If polygons 0 and 1 are linked and 2
// stands alone, the labels come out as 0, 0, 1.
void NavMesh::FindIslands() {
    const dtMeshTile* tile = static_cast<const dtNavMesh*>(mesh_)->getTile(0);
    islands_.assign(tile->header->polyCount, -1);
    std::vector<int> open;
    int island = 0;
    for (int seed = 0; seed < tile->header->polyCount; ++seed) {
        if (islands_[seed] >= 0) {
            continue;
        }
        islands_[seed] = island;
        open.push_back(seed);
        while (!open.empty()) {
            const dtPoly& poly = tile->polys[open.back()];
            open.pop_back();
            for (unsigned int link = poly.firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
                const unsigned int next = mesh_->decodePolyIdPoly(tile->links[link].ref);
                if (islands_[next] < 0) {
                    // Labelled when pushed, not when popped, so a polygon reached from several
                    // neighbours is stacked once.
                    islands_[next] = island;
                    open.push_back(static_cast<int>(next));
                }
            }
        }
        ++island;
    }
}

NavMesh::~NavMesh() {
    // The query points into the mesh, so it goes first.
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

int NavMesh::polygonCount() const {
    return static_cast<const dtNavMesh*>(mesh_)->getTile(0)->header->polyCount;
}

std::optional<NavPoint> NavMesh::FindNearest(const glm::vec3& point, const glm::vec3& halfExtents) const {
    NavPoint nearest;
    const dtStatus status =
        query_->findNearestPoly(glm::value_ptr(point), glm::value_ptr(halfExtents), &filter_,
                                &nearest.polygon, glm::value_ptr(nearest.position));
    // Detour picks among polygons whose bounds overlap the box, so its point may lie outside it.
    const bool inside = glm::all(glm::lessThanEqual(glm::abs(nearest.position - point), halfExtents + 1e-4f));
    // Finding nothing is not a failure to Detour: it reports success with polygon 0, so both need
    // checking.
    if (dtStatusFailed(status) || nearest.polygon == 0 || !inside) {
        return std::nullopt;
    }
    return nearest;
}

std::optional<NavPoint> NavMesh::FindNearestAnywhere(const glm::vec3& point) const {
    // A box around the point that reaches every corner of the mesh's bounds.
    const glm::vec3 reach = glm::max(glm::abs(point - boundsMin_), glm::abs(point - boundsMax_)) + 1.0f;
    return FindNearest(point, reach);
}

std::optional<NavPoint> NavMesh::FindNearestReachable(const NavPoint& from, const glm::vec3& point) const {
    std::optional<NavPoint> nearest = FindNearestAnywhere(point);
    if (!nearest || IslandOf(nearest->polygon) == IslandOf(from.polygon)) {
        return nearest;
    }
    // The nearest point lies on another piece of mesh: search the walker's own piece.
    const dtMeshTile* tile = static_cast<const dtNavMesh*>(mesh_)->getTile(0);
    // A polygon reference holds the tile's part in its high bits and the polygon's index in the
    // low ones, so base | i names polygon i.
    const dtPolyRef base = mesh_->getPolyRefBase(tile);
    const int island = IslandOf(from.polygon);
    // Starting at infinity makes the first polygon of the walker's island replace the point on the
    // other island that `nearest` still holds.
    float best = std::numeric_limits<float>::infinity();
    for (int i = 0; i < tile->header->polyCount; ++i) {
        if (islands_[i] != island) {
            continue;
        }
        NavPoint candidate{base | static_cast<dtPolyRef>(i), {}};
        query_->closestPointOnPoly(candidate.polygon, glm::value_ptr(point),
                                   glm::value_ptr(candidate.position), nullptr);
        const float distance = glm::distance(candidate.position, point);
        if (distance < best) {
            best = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

std::vector<glm::vec3> NavMesh::FindPath(const glm::vec3& start, const glm::vec3& end) const {
    const std::optional<NavPoint> from = FindNearestAnywhere(start);
    if (!from) {
        return {};
    }
    const std::optional<NavPoint> to = FindNearestReachable(*from, end);
    std::vector<dtPolyRef> polygons(kMaxPathPolygons);
    int polygonCount = 0;
    query_->findPath(from->polygon, to->polygon, glm::value_ptr(from->position), glm::value_ptr(to->position),
                     &filter_, polygons.data(), &polygonCount, kMaxPathPolygons);
    // No polygons means no path, returned as an empty list, as when the start finds no mesh.
    if (polygonCount == 0) {
        return {};
    }
    // A search that runs out of room stops short; end where its last polygon comes nearest the goal.
    glm::vec3 goal = to->position;
    if (polygons[polygonCount - 1] != to->polygon) {
        query_->closestPointOnPoly(polygons[polygonCount - 1], glm::value_ptr(to->position),
                                   glm::value_ptr(goal), nullptr);
    }
    // One polygon needs two corners, start and end, and each further polygon can add one more at
    // the edge it is entered by. The list is cut to the real count below, and begins with the
    // snapped start.
    std::vector<glm::vec3> corners(polygonCount + 1);
    int cornerCount = 0;
    query_->findStraightPath(glm::value_ptr(from->position), glm::value_ptr(goal), polygons.data(),
                             polygonCount, glm::value_ptr(corners[0]), nullptr, nullptr, &cornerCount,
                             static_cast<int>(corners.size()));
    corners.resize(cornerCount);
    return corners;
}

}  // namespace rn
