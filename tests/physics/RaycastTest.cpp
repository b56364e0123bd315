/*
 * Casts rays at small scenes and compares the collider, distance, point and normal with values
 * worked out by hand. Tables of cases cover reach, layer masks, and rays that start on or in a
 * solid; further tests chain reflected rays, change colliders between casts, and use turned,
 * scaled and parented shapes. Nothing is stepped: colliders are placed or altered and then queried
 * directly, so queries have to see the current state by themselves.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "engine/core/MathUtil.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"

namespace rn::test {
namespace {

constexpr float kNear = 1e-4f;

// Uses EXPECT for each component, so one wrong axis does not hide the others.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = kNear) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A wall ahead (+z), a ball to the right (+x), a trigger zone behind (-z), a post to the left (-x),
// each on its own layer, all around the origin.
class RaycastField : public PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        // One unit thick around z = 5, so the face towards the origin is at z = 4.5.
        AddBox(Place("wall", {0, 0, 5}, 1), {2, 2, 1});
        AddSphere(Place("ball", {5, 0, 0}, 2), 1.0f);
        AddSphere(Place("zone", {0, 0, -5}, 3), 1.0f, true);
        auto& post = Place("post", {-5, 0, 0}, 4)->AddComponent<CapsuleCollider>();
        post.SetRadius(0.5f);
        // The height includes the round caps: the post reaches 1.5 up and down from its centre.
        post.SetHeight(3.0f);
    }
};

struct RayCase {
    const char* what;
    glm::vec3 origin;
    glm::vec3 direction;
    float maxDistance;
    std::uint32_t mask;
    const char* expected;  // nullptr: no hit
    // Distance and normal are not looked at when no hit is expected.
    float distance;
    glm::vec3 normal;
};

TEST_F(RaycastField, HitsTheNearestColliderOnTheMaskWithinReach) {
    // In "ball off centre" the ray passes 0.6 above the centre, where the ball is sqrt(1 - 0.36) =
    // 0.8 deep to each side: distance 5 - 0.8 = 4.2, normal (-0.8, 0.6, 0). A reach equal to the
    // distance still hits, and a zero direction hits nothing.
    const RayCase cases[] = {
        {"wall face", {0, 0, 0}, {0, 0, 1}, 100, kAllLayers, "wall", 4.5f, {0, 0, -1}},
        {"direction of any length", {0, 0, 0}, {0, 0, 7}, 100, kAllLayers, "wall", 4.5f, {0, 0, -1}},
        {"wall off the mask", {0, 0, 0}, {0, 0, 1}, 100, ~LayerBit(1), nullptr, 0, {}},
        {"wall out of reach", {0, 0, 0}, {0, 0, 1}, 4.4f, kAllLayers, nullptr, 0, {}},
        {"wall just in reach", {0, 0, 0}, {0, 0, 1}, 4.5f, kAllLayers, "wall", 4.5f, {0, 0, -1}},
        {"ball", {0, 0, 0}, {1, 0, 0}, 100, kAllLayers, "ball", 4.0f, {-1, 0, 0}},
        {"ball off centre", {0, 0.6f, 0}, {1, 0, 0}, 100, LayerBit(2), "ball", 5.0f - 0.8f, {-0.8f, 0.6f, 0}},
        {"trigger zone", {0, 0, 0}, {0, 0, -1}, 100, kAllLayers, "zone", 4.0f, {0, 0, 1}},
        {"trigger zone off the mask", {0, 0, 0}, {0, 0, -1}, 100, LayerBit(1) | LayerBit(2), nullptr, 0, {}},
        {"post side", {0, 0, 0}, {-1, 0, 0}, 100, kAllLayers, "post", 4.5f, {1, 0, 0}},
        {"post top cap", {-5, 5, 0}, {0, -1, 0}, 100, kAllLayers, "post", 3.5f, {0, 1, 0}},
        {"over everything", {0, 3, 0}, {0, 0, 1}, 100, kAllLayers, nullptr, 0, {}},
        {"no direction", {0, 0, 0}, {0, 0, 0}, 100, kAllLayers, nullptr, 0, {}},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        const bool found = Physics::Raycast(Ray(c.origin, c.direction), hit, c.maxDistance, c.mask);
        if (!c.expected) {
            EXPECT_FALSE(found);
            continue;
        }
        // Fatal on purpose: the lines below follow the collider pointer, which needs a hit.
        ASSERT_TRUE(found);
        EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, kNear);
        ExpectNear(hit.normal, c.normal);
        // The direction is normalized here because one case passes a length of 7, while distances
        // are in world units.
        ExpectNear(hit.point, c.origin + Normalize(c.direction) * c.distance);
    }
}

TEST_F(RaycastField, RaycastAllGivesOneHitPerColliderNearestFirst) {
    // Added before the nearer zone, so the expected order cannot come from the order of creation.
    AddBox(Place("far wall", {0, 0, 9}), {4, 4, 1});
    AddSphere(Place("mid zone", {0, 0, 7}), 0.5f, true);
    std::vector<RaycastHit> hits = Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}), 20.0f);
    std::vector<std::string> names;
    std::vector<float> distances;
    for (const RaycastHit& hit : hits) {
        names.push_back(hit.collider->gameObject().name());
        distances.push_back(hit.distance);
    }
    EXPECT_THAT(names, ::testing::ElementsAre("wall", "mid zone", "far wall"));
    EXPECT_THAT(distances,
                ::testing::ElementsAre(::testing::FloatNear(4.5f, kNear), ::testing::FloatNear(6.5f, kNear),
                                       ::testing::FloatNear(8.5f, kNear)));
    // The vector still holds three hits, so a size of 1 shows they were replaced. The mask drops
    // "wall" and the reach of 7 drops "far wall" at 8.5.
    Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}), hits, 7.0f, ~LayerBit(1));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider->gameObject().name(), "mid zone");
}

struct SurfaceCase {
    const char* what;
    glm::vec3 origin;
    glm::vec3 direction;
    std::uint32_t mask;
    bool hits;
};

// A solid that contains the origin or touches it is left out whichever way the ray points, while
// one 0.01 away is found. Code that continues a ray from its last hit point depends on this.
TEST_F(PhysicsFixture, ARayDoesNotReportTheSolidItStartsOnOrIn) {
    AddBox(Place("box", {0, 0, 0}, 1), {2, 2, 2});
    AddSphere(Place("ball", {10, 0, 0}, 2), 1.0f);
    // Each case sees one solid, so the other cannot supply the hit.
    const std::uint32_t box = LayerBit(1);
    const std::uint32_t ball = LayerBit(2);
    const SurfaceCase cases[] = {
        {"on a box face, leaving", {0, 1, 0}, {0, 1, 0}, box, false},
        {"on a box face, leaving aslant", {0.3f, 1, 0}, {1, 1, 0}, box, false},
        {"on a box face, going in", {0, 1, 0}, {0, -1, 0}, box, false},
        {"on a box edge, along the face", {-1, 1, 0}, {1, 0, 0}, box, false},
        {"inside the box", {0, 0.5f, 0}, {0, 1, 0}, box, false},
        {"a hair above the box face", {0, 1.01f, 0}, {0, -1, 0}, box, true},
        {"on the ball, leaving", {9, 0, 0}, {-1, 0, 0}, ball, false},
        {"on the ball, going in", {9, 0, 0}, {1, 0, 0}, ball, false},
        {"inside the ball", {10, 0.2f, 0}, {1, 0, 0}, ball, false},
        {"a hair off the ball", {8.99f, 0, 0}, {1, 0, 0}, ball, true},
    };
    for (const SurfaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        EXPECT_EQ(Physics::Raycast(Ray(c.origin, c.direction), hit, 50.0f, c.mask), c.hits);
    }
}

// Two long walls three units apart on the x axis; a dash starting between them at 45 degrees.
TEST_F(PhysicsFixture, ReflectedRayChainRicochetsAtRightAnglesAlongACorridor) {
    constexpr int kReflect = 9;
    // Centres at 1.75 and a thickness of 0.5 put the inner faces at x = -1.5 and 1.5.
    AddBox(Place("left", {-1.75f, 0, 20}, kReflect), {0.5f, 2, 40});
    AddBox(Place("right", {1.75f, 0, 20}, kReflect), {0.5f, 2, 40});
    AddBox(Place("guard", {0, 0, 30}, 13), {1, 1, 1});  // on another layer: the walls' casts must not see it

    Ray ray({0, 0, 0}, {1, 0, 1});
    float length = 20.0f;
    std::vector<glm::vec3> points;
    std::vector<std::string> walls;
    RaycastHit hit;
    // The length is what is left of the dash; the loop ends when it is used up or no wall lies
    // within it.
    while (length > 0.0f && Physics::Raycast(ray, hit, length, LayerBit(kReflect))) {
        points.push_back(hit.point);
        walls.push_back(hit.collider->gameObject().name());
        length -= hit.distance;
        const glm::vec3 bounced = Reflect(ray.direction, hit.normal);
        // Reflecting (1, 0, 1) on a wall facing -x gives (-1, 0, 1), and their dot product is 0.
        EXPECT_NEAR(glm::dot(bounced, ray.direction), 0.0f, kNear) << "a 45 degree hit turns by 90 degrees";
        // The next ray starts exactly on the wall just hit. If that wall were reported again at
        // distance 0, the length would stop shrinking and the loop would not end.
        ray = Ray(hit.point, bounced);
    }
    // Legs of 1.5 * sqrt(2), then 3 * sqrt(2) each: five walls within 20 units.
    const float step = 1.5f * std::sqrt(2.0f);
    // The hits lie at z = 1.5, 4.5, 7.5, 10.5 and 13.5. They use 9 * 2.12 = 19.09 units, and the
    // 0.91 left is too short for another leg of 4.24.
    ASSERT_EQ(points.size(), 5u);
    EXPECT_THAT(walls, ::testing::ElementsAre("right", "left", "right", "left", "right"));
    ExpectNear(points[0], {1.5f, 0, 1.5f}, 1e-3f);
    ExpectNear(points[1], {-1.5f, 0, 4.5f}, 1e-3f);
    ExpectNear(points[4], {1.5f, 0, 13.5f}, 1e-3f);
    EXPECT_NEAR(length, 20.0f - 9.0f * step, 1e-3f);
}

TEST_F(PhysicsFixture, QueriesSeeTheCollidersAsTheyAreNow) {
    GameObject* crate = Place("crate", {0, 0, 5});
    BoxCollider& box = AddBox(crate, {1, 1, 1});
    const Ray ahead({0, 0, 0}, {0, 0, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ahead, hit, 20.0f));
    EXPECT_NEAR(hit.distance, 4.5f, kNear);

    crate->transform().SetPosition({0, 0, 8});  // no step in between
    ASSERT_TRUE(Physics::Raycast(ahead, hit, 20.0f));
    EXPECT_NEAR(hit.distance, 7.5f, kNear);

    box.SetSize({1, 1, 3});
    // Size 3 times scale 2 makes the crate 6 deep, so its near face is at 8 - 3 = 5.
    crate->transform().SetLocalScale({1, 1, 2});
    ASSERT_TRUE(Physics::Raycast(ahead, hit, 20.0f));
    EXPECT_NEAR(hit.distance, 5.0f, kNear);

    // Both masks are tried, as the crate must leave its old layer as well as join the new one.
    crate->SetLayer(6);
    EXPECT_FALSE(Physics::Raycast(ahead, hit, 20.0f, LayerBit(0)));
    EXPECT_TRUE(Physics::Raycast(ahead, hit, 20.0f, LayerBit(6)));

    box.SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(ahead, hit, 20.0f));
    // Enabled again first, so the next miss is due to the inactive object alone.
    box.SetEnabled(true);
    crate->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(ahead, hit, 20.0f));
    crate->SetActive(true);
    EXPECT_TRUE(Physics::Raycast(ahead, hit, 20.0f));
}

TEST_F(PhysicsFixture, TurnedScaledAndParentedShapesAreHitWhereTheyAre) {
    // A cube turned 45 degrees about y shows an edge to a ray along z.
    GameObject* turned = Place("turned", {0, 0, 10});
    turned->transform().SetEulerAngles({0, 45, 0});
    AddBox(turned, {2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0.5f, 0, 0}, {0, 0, 1}), hit, 20.0f));
    // The edge is sqrt(2) in front of the centre at x = 0, and the face falls back by 0.5 at x =
    // 0.5: about 9.09.
    EXPECT_NEAR(hit.distance, 10.0f - std::sqrt(2.0f) + 0.5f, kNear);
    ExpectNear(hit.normal, glm::normalize(glm::vec3(1, 0, -1)));

    // A ball whose parent is scaled three times and moved.
    GameObject* parent = Place("parent", {20, 0, 0});
    parent->transform().SetLocalScale(glm::vec3(3.0f));
    GameObject* child = GameObject::Create("child", &parent->transform());
    // The parent's scale turns this into 6 world units, and the collider's centre offset of 1 into
    // 3 more, so the ball is centred at z = 9.
    child->transform().SetLocalPosition({0, 0, 2});
    SphereCollider& ball = AddSphere(child, 0.5f);
    ball.SetCenter({0, 0, 1});
    ASSERT_TRUE(Physics::Raycast(Ray({20, 0, 0}, {0, 0, 1}), hit, 20.0f));
    EXPECT_EQ(hit.collider, &ball);
    // The radius scales too, to 1.5, so the hit is at 9 - 1.5 = 7.5.
    EXPECT_NEAR(hit.distance, 3.0f * 3.0f - 1.5f, kNear);
}

// A camera above and behind the field looks through a screen point that lands on the ground at
// (3, 0, 2); the ray built from it must find that ground point.
TEST_F(PhysicsFixture, ACameraRayThroughTheGroundFindsTheGroundPoint) {
    constexpr int kGround = 8;
    auto& ground = Place("ground", {0, 0, 0}, kGround)->AddComponent<MeshCollider>();
    ground.SetMesh({{-10, 0, -10}, {-10, 0, 10}, {10, 0, 10}, {10, 0, -10}}, {0, 1, 2, 0, 2, 3});
    // Stands right on the target point, so the ground is reached only if the mask leaves this
    // layer out.
    AddBox(Place("guard", {3, 0.5f, 2}, 13), {1, 1, 1});
    const glm::vec3 camera(0, 10, -10);
    // The direction is the full offset, about 15.9 long; the reach of 100 still counts in world
    // units.
    const Ray ray(camera, glm::vec3(3, 0, 2) - camera);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit, 100.0f, LayerBit(kGround)));
    EXPECT_EQ(hit.collider, &ground);
    ExpectNear(hit.point, {3, 0, 2}, 1e-3f);
    ExpectNear(hit.normal, {0, 1, 0});
    // The guard standing there is what the full mask finds first.
    ASSERT_TRUE(Physics::Raycast(ray, hit, 100.0f));
    EXPECT_EQ(hit.collider->gameObject().name(), "guard");
    // The ground seen from below faces the ray as well; a ray lying on it does not report it.
    ASSERT_TRUE(Physics::Raycast(Ray({1, -5, 1}, {0, 1, 0}), hit, 100.0f, LayerBit(kGround)));
    // The normal points back against the ray, down here, though the triangles are wound to face
    // up.
    ExpectNear(hit.normal, {0, -1, 0});
    EXPECT_FALSE(Physics::Raycast(Ray({1, 0, 1}, {0, -1, 0}), hit, 100.0f, LayerBit(kGround)));
}

}  // namespace
}  // namespace rn::test
