/*
 * Asks colliders and the physics world geometric questions: which shapes touch a ball, which point
 * of a shape is nearest, what box encloses it and which triangles form its surface. No test here
 * runs a simulation step, so answers must follow a transform as soon as it is set, including its
 * rotation and scale. Expected values come from simple shapes placed so that the result can be
 * worked out by hand. The last test checks that a mesh with bad indices is refused and the
 * previous one stays in use.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "LogCapture.h"
#include "PhysicsFixture.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"

namespace rn::test {
namespace {

using ::testing::UnorderedElementsAre;

// The tolerance applies to each axis separately, not to the distance between the points.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Reduces a result to object names so that it can be compared without regard to order. An object
// found through two colliders would appear twice.
std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (const Collider* collider : colliders) {
        names.push_back(collider->gameObject().name());
    }
    return names;
}

TEST_F(PhysicsFixture, OverlapSphereFindsTheShapesTouchingTheBallOnTheMask) {
    constexpr int kEnemy = 13;
    // The face lies exactly on the surface of the 2.5 ball, so this one pins down that bare
    // contact counts as touching.
    AddBox(Place("touching guard", {3, 0, 0}, kEnemy), {1, 1, 1});  // face at x 2.5
    // A trigger, to show that the query reports triggers as well as solid shapes.
    AddSphere(Place("inside guard", {0, 0, 1}, kEnemy), 0.5f, true);
    AddBox(Place("far guard", {3.6f, 0, 0}, kEnemy), {1, 1, 1});
    // Its near face is at z -1.5, well within reach, so nothing but the mask keeps it out of the
    // first result.
    AddBox(Place("wall", {0, 0, -2}, 9), {1, 1, 1});
    GameObject* turned = Place("turned guard", {20, 0, 0}, kEnemy);
    // Turned by 45 degrees, the cube has its faces 1 unit from the centre along the diagonals,
    // while the upright box around it reaches 1.41 along x and z. The point {1.3, 1.3} from the
    // centre is inside that box but 0.84 away from the face.
    turned->transform().SetEulerAngles({0, 45, 0});
    AddBox(turned, {2, 2, 2});

    EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 0}, 2.5f, LayerBit(kEnemy))),
                UnorderedElementsAre("touching guard", "inside guard"));
    EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 0}, 2.5f)),
                UnorderedElementsAre("touching guard", "inside guard", "wall"));
    std::vector<Collider*> found;
    Physics::OverlapSphere({20, 0, 0}, 0.1f, found, LayerBit(kEnemy));
    EXPECT_THAT(Names(found), UnorderedElementsAre("turned guard"));
    // Off the turned cube's face, inside the box around it.
    Physics::OverlapSphere({21.3f, 0, 1.3f}, 0.1f, found);
    // The vector still held the turned guard from the call before, so an empty result also shows
    // that old contents are dropped.
    EXPECT_TRUE(found.empty());
}

struct Nearest {
    const char* what;
    glm::vec3 point;
    glm::vec3 expected;
};

TEST_F(PhysicsFixture, ClosestPointLiesOnTheSurfaceOrIsThePointItselfInside) {
    GameObject* crate = Place("crate", {0, 0, 0});
    crate->transform().SetEulerAngles({0, 90, 0});
    AddBox(crate, {2, 2, 4});  // turned: 4 units along x, 2 along z
    auto& ball = AddSphere(Place("ball", {10, 0, 0}), 1.0f);
    auto& post = Place("post", {0, 0, 10})->AddComponent<CapsuleCollider>();
    post.SetRadius(0.5f);
    post.SetHeight(3.0f);
    auto& crateBox = *crate->GetComponent<Collider>();
    // In world axes the crate reaches 2 along x and 1 along y and z. A point outside is clamped to
    // those limits, {3, 3, 3} to {2, 1, 1}, and a point within them comes back unchanged.
    const Nearest onCrate[] = {
        {"beyond the long side", {5, 0, 0}, {2, 0, 0}},
        {"beyond the short side", {0, 0, -3}, {0, 0, -1}},
        {"past a corner", {3, 3, 3}, {2, 1, 1}},
        {"inside", {0.5f, 0.2f, 0.1f}, {0.5f, 0.2f, 0.1f}},
    };
    for (const Nearest& c : onCrate) {
        SCOPED_TRACE(c.what);
        ExpectNear(crateBox.ClosestPoint(c.point), c.expected);
    }
    ExpectNear(ball.ClosestPoint({10, 5, 0}), {10, 1, 0});
    ExpectNear(Physics::ClosestPoint(ball, {10.2f, 0, 0}), {10.2f, 0, 0});
    // The height of 3 includes the round caps, so the tip is at y 1.5. Beside the straight part,
    // as in the next check, the height is kept and the point moves in to the radius.
    ExpectNear(post.ClosestPoint({0, 9, 10}), {0, 1.5f, 10});
    ExpectNear(post.ClosestPoint({2, 0.5f, 10}), {0.5f, 0.5f, 10});
}

TEST_F(PhysicsFixture, AStrikeDirectionToAGuardHalfAUnitAwayIsHalfAUnitLong) {
    auto& guard = AddBox(Place("guard", {1, 0, 0}), {1, 1, 1});
    const glm::vec3 attacker(0, 0, 0);
    // The difference is not normalised: the near face is at x 0.5, and the length of the vector is
    // the distance to it.
    ExpectNear(guard.ClosestPoint(attacker) - attacker, {0.5f, 0, 0});
}

TEST_F(PhysicsFixture, BoundsCoverTheShapeWhereItIsNow) {
    GameObject* crate = Place("crate", {1, 2, 3});
    crate->transform().SetEulerAngles({0, 90, 0});
    crate->transform().SetLocalScale({2, 1, 1});
    // Scale comes first, then rotation: {1, 1, 3} scaled by {2, 1, 1} is {2, 1, 3}, and the
    // quarter turn swaps x and z to {3, 1, 2}. The centre offset lifts y from 2 to 3.
    auto& box = AddBox(crate, {1, 1, 3});
    box.SetCenter({0, 1, 0});
    Aabb bounds = box.bounds();
    ExpectNear(bounds.center, {1, 3, 3});
    ExpectNear(bounds.size(), {3, 1, 2});
    ExpectNear(bounds.min(), {-0.5f, 2.5f, 2});

    auto& post = Place("post", {0, 0, 0})->AddComponent<CapsuleCollider>();
    post.SetRadius(0.5f);
    post.SetHeight(4.0f);
    // Direction 0 lays the capsule along x, so half its height, 2, becomes the x extent.
    post.SetDirection(0);
    ExpectNear(post.bounds().extents, {2, 0.5f, 0.5f});
    post.gameObject().transform().SetPosition({0, 5, 0});
    ExpectNear(post.bounds().center, {0, 5, 0});
}

// Every triangle of a closed shape around `inside` faces away from it.
void ExpectOutwardTriangles(const Collider& collider, const glm::vec3& inside, std::size_t triangles) {
    std::vector<glm::vec3> vertices{{99, 99, 99}};  // appended after what is there
    std::vector<int> indices{0, 0, 0};
    collider.AppendWorldTriangles(vertices, indices);
    ASSERT_EQ(indices.size(), 3 + triangles * 3);
    const Aabb bounds = collider.bounds();
    for (std::size_t i = 3; i < indices.size(); i += 3) {
        // Vertex 0 is the placeholder, so an index below 1 means the new indices were not shifted
        // past the vertices already there.
        ASSERT_GE(indices[i], 1);
        const glm::vec3 a = vertices[indices[i]];
        const glm::vec3 b = vertices[indices[i + 1]];
        const glm::vec3 c = vertices[indices[i + 2]];
        for (const glm::vec3& corner : {a, b, c}) {
            EXPECT_TRUE(
                glm::all(glm::lessThanEqual(glm::abs(corner - bounds.center), bounds.extents + 1e-4f)));
        }
        // The cross product is the triangle's normal, and it must point the same way as the line
        // from the inner point to the triangle's centre. A triangle without area gives 0 and fails
        // too.
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f - inside), 0.0f)
            << "triangle " << i / 3;
    }
}

TEST_F(PhysicsFixture, ShapesGiveTheirSurfaceAsOutwardWorldTriangles) {
    GameObject* crate = Place("crate", {4, 1, 0});
    crate->transform().SetEulerAngles({0, 30, 0});
    ExpectOutwardTriangles(AddBox(crate, {2, 2, 1}), {4, 1, 0}, 12);
    ExpectOutwardTriangles(AddSphere(Place("ball", {0, 3, 0}), 1.0f), {0, 3, 0}, 8 * 6);
    auto& post = Place("post", {0, 0, 5})->AddComponent<CapsuleCollider>();
    post.SetDirection(2);
    ExpectOutwardTriangles(post, {0, 0, 5}, 8 * 8);

    // A mirrored tetrahedron stays outward.
    GameObject* rock = Place("rock", {-5, 0, 0});
    // A negative scale on one axis reverses the winding, so the corner order has to be swapped on
    // output or the normals would point inward.
    rock->transform().SetLocalScale({-1, 1, 1});
    auto& mesh = rock->AddComponent<MeshCollider>();
    mesh.SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {0, 2, 1, 0, 1, 3, 0, 3, 2, 1, 2, 3});
    ExpectOutwardTriangles(mesh, {-5.2f, 0.2f, 0.2f}, 4);
}

TEST_F(PhysicsFixture, AMalformedMeshIsRefusedWithALineNamingIt) {
    auto& mesh = Place("ground piece", {0, 0, 0})->AddComponent<MeshCollider>();
    // A good mesh goes in first, so the two refusals below have something to leave in place.
    mesh.SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 2});
    LogCapture errors;
    // Two vertices allow indices 0 and 1, so the third entry, 2, is out of range. The next call
    // has valid indices but too few for a triangle.
    mesh.SetMesh({{0, 0, 0}, {1, 0, 0}}, {0, 1, 2});
    mesh.SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1});
    ASSERT_EQ(errors.lines.size(), 2u);
    EXPECT_THAT(errors.lines[0], ::testing::HasSubstr("ground piece"));
    EXPECT_THAT(errors.lines[0], ::testing::HasSubstr("index 2 is 2"));
    EXPECT_THAT(errors.lines[1], ::testing::HasSubstr("whole triangles"));
    EXPECT_EQ(mesh.indices().size(), 3u) << "the good mesh is kept";
    RaycastHit hit;
    // By its winding this triangle faces down, so the ray from above meets its back and must still
    // hit.
    EXPECT_TRUE(Physics::Raycast(Ray({0.2f, 1, 0.2f}, {0, -1, 0}), hit, 5.0f));
}

}  // namespace
}  // namespace rn::test
