// The Recast pipeline behind NavMesh::Build: voxelise the ground, erode it by the agent radius,
// mark the obstacles' grown footprints unwalkable, then trace regions into polygons for Detour.
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>

#include "engine/nav/NavMesh.h"

namespace rn {
namespace {

// Recast's usual values; in cells unless a name says otherwise.
constexpr int kMaxVerticesPerPolygon = 6;
constexpr float kMaxEdgeLengthUnits = 12.0f;
constexpr float kMaxEdgeErrorCells = 1.3f;
constexpr int kMergeRegionCells = 400;
constexpr float kDetailSampleCells = 6.0f;
// A 400 x 400 unit field at the default cell size; far beyond any level.
constexpr double kMaxGridCells = 2000.0 * 2000.0;

// Frees a Recast intermediate when the build leaves its scope.
template <class T, void (*Free)(T*)>
struct RecastPtr {
    T* ptr;
    explicit RecastPtr(T* p) : ptr(p) {}
    RecastPtr(const RecastPtr&) = delete;
    RecastPtr& operator=(const RecastPtr&) = delete;
    ~RecastPtr() { Free(ptr); }
    T& operator*() const { return *ptr; }
    T* operator->() const { return ptr; }
};

using Heightfield = RecastPtr<rcHeightfield, rcFreeHeightField>;
using CompactHeightfield = RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield>;
using ContourSet = RecastPtr<rcContourSet, rcFreeContourSet>;
using PolyMesh = RecastPtr<rcPolyMesh, rcFreePolyMesh>;
using PolyMeshDetail = RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail>;

double Cross(const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
    return double(a.x - o.x) * double(b.y - o.y) - double(a.y - o.y) * double(b.x - o.x);
}

// Convex hull of the points seen from above (x, z), as Recast wants a footprint: x, y, z triples.
std::vector<float> Footprint(std::vector<glm::vec2> points) {
    std::sort(points.begin(), points.end(),
              [](const glm::vec2& a, const glm::vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 3) {
        return {};
    }
    // Andrew's monotone chain: lower hull, then upper hull.
    std::vector<glm::vec2> hull(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0) {
            --k;
        }
        hull[k++] = points[i];
    }
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0) {
            --k;
        }
        hull[k++] = points[i];
    }
    hull.resize(k - 1);
    std::vector<float> xyz;
    xyz.reserve(hull.size() * 3);
    for (const glm::vec2& p : hull) {
        xyz.insert(xyz.end(), {p.x, 0.0f, p.y});
    }
    return xyz;
}

// The ground an obstacle takes from agents: its outline grown by the agent radius (an octagon
// just outside the circle, so straight sides stay straight and simplify well) and by half a cell
// (Recast marks a cell when its centre is inside, so every cell the area touches counts and thin
// walls cannot slip between cell centres).
std::vector<float> CarvedFootprint(const NavObstacle& obstacle, float agentRadius, float cellSize) {
    std::vector<glm::vec2> grow;
    const float reach = agentRadius / std::cos(glm::pi<float>() / 8.0f);
    for (int k = 0; k < 8; ++k) {
        const float angle = glm::pi<float>() / 8.0f + k * glm::pi<float>() / 4.0f;
        const glm::vec2 octagon(std::cos(angle) * reach, std::sin(angle) * reach);
        const float half = cellSize * 0.5f;
        for (const glm::vec2 corner : {glm::vec2(-half, -half), glm::vec2(half, -half),
                                       glm::vec2(-half, half), glm::vec2(half, half)}) {
            grow.push_back(octagon + corner);
        }
    }
    std::vector<glm::vec2> grown;
    grown.reserve(obstacle.points.size() * grow.size());
    for (const glm::vec3& p : obstacle.points) {
        for (const glm::vec2& offset : grow) {
            grown.push_back(glm::vec2(p.x, p.z) + offset);
        }
    }
    return Footprint(std::move(grown));
}

// Walkable means flat enough, seen from either side.
std::vector<unsigned char> TriangleAreas(const NavBuildInput& input, float maxSlopeDegrees) {
    const float minUp = std::cos(glm::radians(maxSlopeDegrees));
    std::vector<unsigned char> areas(input.walkableIndices.size() / 3, RC_NULL_AREA);
    for (std::size_t t = 0; t < areas.size(); ++t) {
        const glm::vec3& a = input.walkableVertices[input.walkableIndices[3 * t]];
        const glm::vec3& b = input.walkableVertices[input.walkableIndices[3 * t + 1]];
        const glm::vec3& c = input.walkableVertices[input.walkableIndices[3 * t + 2]];
        const glm::vec3 normal = glm::cross(b - a, c - a);
        const float length = glm::length(normal);
        if (length > 0.0f && std::abs(normal.y) / length >= minUp) {
            areas[t] = RC_WALKABLE_AREA;
        }
    }
    return areas;
}

std::string ValidateInput(const NavBuildInput& input, const NavBuildSettings& settings) {
    if (!(settings.cellSize > 0.0f) || !(settings.cellHeight > 0.0f) || !(settings.agentHeight > 0.0f) ||
        !(settings.agentRadius >= 0.0f) || !(settings.agentMaxClimb >= 0.0f)) {
        return "cell sizes and agent height must be positive, agent radius and climb not negative";
    }
    if (input.walkableIndices.empty()) {
        return "no walkable triangles";
    }
    if (input.walkableIndices.size() % 3 != 0) {
        return "walkable index count is not a multiple of three";
    }
    const int vertexCount = static_cast<int>(input.walkableVertices.size());
    for (int index : input.walkableIndices) {
        if (index < 0 || index >= vertexCount) {
            return "walkable index " + std::to_string(index) + " is out of range";
        }
    }
    return {};
}

}  // namespace

std::unique_ptr<NavMesh> NavMesh::Build(const NavBuildInput& input, const NavBuildSettings& settings,
                                        std::string& error) {
    error = ValidateInput(input, settings);
    if (!error.empty()) {
        return nullptr;
    }
    rcContext context(false);
    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.agentMaxSlope;
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(kMaxEdgeLengthUnits / config.cs);
    config.maxSimplificationError = kMaxEdgeErrorCells;
    config.minRegionArea = static_cast<int>(settings.minRegionArea / (config.cs * config.cs));
    config.mergeRegionArea = kMergeRegionCells;
    config.maxVertsPerPoly = kMaxVerticesPerPolygon;
    config.detailSampleDist = kDetailSampleCells * config.cs;
    config.detailSampleMaxError = config.ch;

    const float* vertices = &input.walkableVertices[0].x;
    const int vertexCount = static_cast<int>(input.walkableVertices.size());
    const int triangleCount = static_cast<int>(input.walkableIndices.size() / 3);
    rcCalcBounds(vertices, vertexCount, config.bmin, config.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    // Recast rasterises out of bounds into a grid with no column or no row.
    if (config.width < 1 || config.height < 1) {
        error = "the walkable ground is narrower than one cell of " + std::to_string(config.cs) + " units";
        return nullptr;
    }
    if (static_cast<double>(config.width) * config.height > kMaxGridCells) {
        error = "the ground spans " + std::to_string(config.width) + " x " + std::to_string(config.height) +
                " cells, more than one mesh may hold; use a larger cell size";
        return nullptr;
    }

    Heightfield solid(rcAllocHeightfield());
    if (!solid.ptr || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                                           config.bmax, config.cs, config.ch)) {
        error = "could not allocate a " + std::to_string(config.width) + "x" + std::to_string(config.height) +
                " voxel grid";
        return nullptr;
    }
    const std::vector<unsigned char> areas = TriangleAreas(input, settings.agentMaxSlope);
    rcRasterizeTriangles(&context, vertices, vertexCount, input.walkableIndices.data(), areas.data(),
                         triangleCount, *solid, config.walkableClimb);
    // No ledge filter: erosion already keeps agents a radius back from every drop, and the filter
    // would take one more cell off the rim of the field.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    CompactHeightfield open(rcAllocCompactHeightfield());
    if (!open.ptr ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *open)) {
        error = "could not build the compact heightfield";
        return nullptr;
    }
    // Erode first: it keeps agents a radius from the rim and from any drop. Obstacles come after
    // with the radius already in their footprints, so they are not carved twice.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *open)) {
        error = "could not carve the walkable area";
        return nullptr;
    }
    // An obstacle blocks ground it stands on or hangs less than an agent's height above, unless
    // it is low enough to step over.
    for (const NavObstacle& obstacle : input.obstacles) {
        if (obstacle.points.empty()) {
            continue;
        }
        const std::vector<float> footprint = CarvedFootprint(obstacle, settings.agentRadius, config.cs);
        float low = obstacle.points[0].y, high = obstacle.points[0].y;
        for (const glm::vec3& p : obstacle.points) {
            low = std::min(low, p.y);
            high = std::max(high, p.y);
        }
        rcMarkConvexPolyArea(&context, footprint.data(), static_cast<int>(footprint.size() / 3),
                             low - settings.agentHeight, high - settings.agentMaxClimb, RC_NULL_AREA, *open);
    }
    if (!rcBuildDistanceField(&context, *open) ||
        !rcBuildRegions(&context, *open, 0, config.minRegionArea, config.mergeRegionArea)) {
        error = "could not partition the walkable area";
        return nullptr;
    }

    ContourSet contours(rcAllocContourSet());
    PolyMesh polygons(rcAllocPolyMesh());
    PolyMeshDetail detail(rcAllocPolyMeshDetail());
    if (!contours.ptr || !polygons.ptr || !detail.ptr ||
        !rcBuildContours(&context, *open, config.maxSimplificationError, config.maxEdgeLen, *contours) ||
        !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons) ||
        !rcBuildPolyMeshDetail(&context, *polygons, *open, config.detailSampleDist,
                               config.detailSampleMaxError, *detail)) {
        error = "could not trace the walkable area into polygons";
        return nullptr;
    }
    if (polygons->npolys == 0) {
        error = "nothing walkable is left once obstacles are carved out";
        return nullptr;
    }
    for (int i = 0; i < polygons->npolys; ++i) {
        polygons->flags[i] = polygons->areas[i] == RC_WALKABLE_AREA ? kNavWalkableFlag : 0;
    }

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    unsigned char* tileData = nullptr;
    int tileDataSize = 0;
    if (!dtCreateNavMeshData(&params, &tileData, &tileDataSize)) {
        error = "Detour refused the polygons (too many vertices for one tile?)";
        return nullptr;
    }
    dtNavMesh* mesh = dtAllocNavMesh();
    if (!mesh || dtStatusFailed(mesh->init(tileData, tileDataSize, DT_TILE_FREE_DATA))) {
        dtFreeNavMesh(mesh);
        dtFree(tileData);
        error = "Detour could not load the built tile";
        return nullptr;
    }
    return std::make_unique<NavMesh>(mesh);
}

}  // namespace rn
