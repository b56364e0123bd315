/*
 * Builds navigation meshes from simple floors, boxes and triangles and judges them from outside,
 * by the walks and nearest points they return. A walk of two corners means nothing stood in the
 * way, while more corners mean a detour. Input that can't give a mesh must yield null and a
 * reason, which is matched by a fragment of its text.
 */
#include <gmock/gmock.h>

#include <string>

#include "NavTestGeometry.h"
#include "engine/nav/NavMesh.h"

namespace rn::test {
namespace {

// This is never passed to the build, so the expectations hold only while the default settings
// carve by the same radius.
constexpr float kRadius = 0.4f;
// Voxels make the carved edge land up to a cell away from the exact offset.
constexpr float kCellTolerance = 0.2f;

// The check here records a failure but does not stop the test, so callers still assert that the
// mesh is not null before using it.
std::unique_ptr<NavMesh> BuildOrFail(const NavBuildInput& input, const NavBuildSettings& settings = {}) {
    std::string error;
    auto mesh = NavMesh::Build(input, settings, error);
    EXPECT_NE(mesh, nullptr) << error;
    return mesh;
}

// Smallest horizontal distance from the walk (sampled along every leg) to the box footprint.
float Clearance(const std::vector<glm::vec3>& corners, const glm::vec3& center,
                const glm::vec3& halfExtents) {
    // A walk with fewer than two corners has no legs and keeps this huge value, which meets any
    // lower limit; the upper limit in the test catches it. Legs are sampled because a leg can cut
    // close to the box while both its ends are far away.
    float nearest = 1e9f;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        for (int s = 0; s <= 50; ++s) {
            const glm::vec3 p = glm::mix(corners[i - 1], corners[i], s / 50.0f);
            nearest = std::min(nearest, DistanceToFootprint(p, center, halfExtents));
        }
    }
    return nearest;
}

TEST(NavMeshBuild, WalkAroundACentralBoxKeepsTheAgentRadiusClear) {
    const glm::vec3 boxCenter(0.0f, 1.0f, 0.0f), boxHalf(1.0f, 1.0f, 1.0f);
    NavBuildInput input = Floor(20.0f);
    input.AddObstacleBox(boxCenter, boxHalf);
    auto mesh = BuildOrFail(input);
    ASSERT_NE(mesh, nullptr);

    const std::vector<glm::vec3> path = mesh->FindPath({-5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f});
    ASSERT_GE(path.size(), 3u) << "a straight walk would cross the box";
    EXPECT_NEAR(path.front().x, -5.0f, 0.01f);
    EXPECT_NEAR(path.back().x, 5.0f, 0.01f);
    // The direct distance is 10, and a detour touching the box's bare corners would be about 10.25
    // (two legs of 4.12 and one of 2). Anything above 10.3 therefore has to swing wider than the
    // box itself.
    EXPECT_GT(PathLength(path), 10.3f);
    EXPECT_GE(Clearance(path, boxCenter, boxHalf), kRadius - 0.05f);
    EXPECT_LE(Clearance(path, boxCenter, boxHalf), kRadius + kCellTolerance);

    // The box's inside and the floor's rim are off the mesh: the nearest points are carved back.
    const auto fromInside = mesh->FindNearestAnywhere({0.3f, 0.0f, 0.2f});
    ASSERT_TRUE(fromInside);
    EXPECT_GE(DistanceToFootprint(fromInside->position, boxCenter, boxHalf), kRadius - 0.05f);
    const auto fromOutside = mesh->FindNearestAnywhere({30.0f, 0.0f, 0.0f});
    ASSERT_TRUE(fromOutside);
    // The floor reaches x = 10, so the carved rim lies near 9.6.
    EXPECT_NEAR(fromOutside->position.x, 10.0f - kRadius, kCellTolerance);
    EXPECT_NEAR(fromOutside->position.y, 0.0f, 0.06f);
}

struct ObstacleCase {
    const char* name;
    glm::vec3 center;
    glm::vec3 halfExtents;
    bool blocks;
};

// GoogleTest finds this by its name and uses it to print the parameter in failure messages.
void PrintTo(const ObstacleCase& c, std::ostream* os) {
    *os << c.name;
}

class WhichObstaclesBlock : public ::testing::TestWithParam<ObstacleCase> {};

TEST_P(WhichObstaclesBlock, AcrossTheWholeField) {
    // The obstacle spans the field from edge to edge: a blocked walk ends at the point on this
    // side nearest to the goal.
    const ObstacleCase& c = GetParam();
    NavBuildInput input = Floor(20.0f);
    input.AddObstacleBox(c.center, c.halfExtents);
    auto mesh = BuildOrFail(input);
    ASSERT_NE(mesh, nullptr);
    const glm::vec3 goal(5.0f, 0.0f, 3.0f);
    const std::vector<glm::vec3> path = mesh->FindPath({-5.0f, 0.0f, 0.0f}, goal);
    ASSERT_FALSE(path.empty());
    if (c.blocks) {
        // For TallWall the carved edge is at 0 - 0.3 - 0.4 = -0.7, so the walk must end between
        // -0.9 and -0.65. The wall runs along z, so the nearest point to the goal on this side
        // keeps the goal's z of 3.
        EXPECT_LT(path.back().x, c.center.x - c.halfExtents.x - kRadius + 0.05f) << "walk got past the wall";
        EXPECT_GT(path.back().x, c.center.x - c.halfExtents.x - kRadius - kCellTolerance);
        EXPECT_NEAR(path.back().z, goal.z, 0.05f);
    } else {
        EXPECT_LT(glm::distance(path.back(), goal), 0.06f);
        EXPECT_EQ(path.size(), 2u);
    }
}

// Heights decide the last three cases: the chest beam spans 1.0 to 1.4, the kerb 0 to 0.3 and the
// high beam 2.4 to 2.8. The thin wall is 0.05 thick, against cells of 0.2. Each obstacle is 24
// long on a floor 20 wide, so no walk can slip round an end.
INSTANTIATE_TEST_SUITE_P(
    NavMeshBuild, WhichObstaclesBlock,
    ::testing::Values(ObstacleCase{"TallWall", {0.0f, 1.5f, 0.0f}, {0.3f, 1.5f, 12.0f}, true},
                      ObstacleCase{"WallThinnerThanACell", {0.03f, 1.5f, 0.0f}, {0.025f, 1.5f, 12.0f}, true},
                      ObstacleCase{"BeamAtChestHeight", {0.0f, 1.2f, 0.0f}, {0.3f, 0.2f, 12.0f}, true},
                      ObstacleCase{"KerbLowerThanAStep", {0.0f, 0.15f, 0.0f}, {0.3f, 0.15f, 12.0f}, false},
                      ObstacleCase{"BeamAboveHeadHeight", {0.0f, 2.6f, 0.0f}, {0.3f, 0.2f, 12.0f}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NavMeshBuild, RotatedObstacleIsCarvedAlongItsOwnAxes) {
    // A wall turned 45 degrees across the middle; a walk parallel to it passes untouched,
    // a walk across it has to go round its end.
    NavBuildInput input = Floor(20.0f);
    const glm::quat turn = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
    input.AddObstacleBox({0.0f, 1.0f, 0.0f}, {0.2f, 1.0f, 4.0f}, turn);
    auto mesh = BuildOrFail(input);
    ASSERT_NE(mesh, nullptr);
    const glm::vec3 along = turn * glm::vec3(0, 0, 1), across = turn * glm::vec3(1, 0, 0);
    // This walk runs 1.3 from the wall's face, well beyond the radius. It would be blocked if the
    // wall were carved as its upright bounding box, which reaches about 2.97 along x and z.
    EXPECT_EQ(mesh->FindPath(across * 1.5f - along * 3.0f, across * 1.5f + along * 3.0f).size(), 2u);
    EXPECT_GT(mesh->FindPath(-across * 2.0f, across * 2.0f).size(), 2u);
}

TEST(NavMeshBuild, GroundWalkableFromEitherWindingButNotWhenTooSteep) {
    const std::vector<glm::vec3> quad = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
    // The same two triangles in both vertex orders, so their normals point up in one and down in
    // the other.
    for (const std::vector<int>& winding :
         {std::vector<int>{0, 1, 2, 0, 2, 3}, std::vector<int>{0, 2, 1, 0, 3, 2}}) {
        NavBuildInput input;
        input.AddWalkableTriangles(quad, winding);
        auto mesh = BuildOrFail(input);
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->FindPath({-3, 0, -3}, {3, 0, 3}).size(), 2u);
    }
    NavBuildInput steep;
    // The ground climbs 20 over a run of 10, a slope of about 63 degrees.
    steep.AddWalkableTriangles({{-5, 0, -5}, {5, 0, -5}, {5, 20, 5}, {-5, 20, 5}}, {0, 1, 2, 0, 2, 3});
    std::string error;
    EXPECT_EQ(NavMesh::Build(steep, {}, error), nullptr);
    EXPECT_THAT(error, ::testing::HasSubstr("nothing walkable"));
}

TEST(NavMeshBuild, BadInputIsRefusedWithAReason) {
    struct Case {
        NavBuildInput input;
        NavBuildSettings settings;
        const char* reason;
    };
    NavBuildInput outOfRange;
    outOfRange.walkableVertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    outOfRange.walkableIndices = {0, 1, 3};
    // Copies the three vertices so that only the index count is wrong.
    NavBuildInput ragged = outOfRange;
    ragged.walkableIndices = {0, 1};
    NavBuildInput carvedAway = Floor(4.0f);
    // The box reaches 3 from the middle and the floor only 2, so no ground is left.
    carvedAway.AddObstacleBox({0, 1, 0}, {3, 1, 3});
    NavBuildInput strip;
    strip.AddWalkableBox({0.0f, -0.5f, 0.0f}, {5.0f, 0.5f, 0.005f});
    NavBuildSettings flatCells;
    flatCells.cellHeight = 0.0f;
    // Floor(1000) also fixes the default cell size: 1000 / 0.2 gives the 5000 cells per side in
    // the message. The strip is only 0.01 wide.
    for (const Case& c :
         {Case{NavBuildInput{}, {}, "no walkable triangles"}, Case{outOfRange, {}, "index 3 is out of range"},
          Case{ragged, {}, "multiple of three"}, Case{carvedAway, {}, "nothing walkable"},
          Case{Floor(4.0f), flatCells, "must be positive"}, Case{Floor(1000.0f), {}, "5000 x 5000 cells"},
          Case{strip, {}, "narrower than one cell"}}) {
        // Declared anew for each case, so a reason left from the previous one can't satisfy the
        // check.
        std::string error;
        EXPECT_EQ(NavMesh::Build(c.input, c.settings, error), nullptr) << c.reason;
        EXPECT_THAT(error, ::testing::HasSubstr(c.reason));
    }
}

}  // namespace
}  // namespace rn::test
