/*
 * Checks how a surface gathers its build input from the colliders in the scene, then walks an
 * agent on the result. Each test hangs pieces under the field object, calls the build without an
 * input, and probes the mesh for ground or holes. The layer mask decides what is ground; solid
 * colliders on other layers become obstacles. Pieces must be in place before the build, as it
 * works from what it finds then.
 */
#include <gmock/gmock.h>

#include <functional>

#include "NavAgentFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"

namespace rn::test {
namespace {

constexpr int kGroundLayer = 8;
// Outside the walkable mask, so pieces on this layer can block but give no ground.
constexpr int kWallLayer = 9;

// A null parent leaves the piece outside the field, which one of the collection cases relies on.
GameObject* AddPiece(const std::string& name, const glm::vec3& position, int layer, Transform* parent) {
    GameObject* piece = GameObject::Create(name, parent);
    piece->transform().SetPosition(position);
    piece->SetLayer(layer);
    return piece;
}

// The size is given in full edge lengths, whereas DistanceToFootprint takes half extents.
BoxCollider& AddBox(const std::string& name, const glm::vec3& position, const glm::vec3& size, int layer,
                    Transform* parent) {
    auto& box = AddPiece(name, position, layer, parent)->AddComponent<BoxCollider>();
    box.SetSize(size);
    return box;
}

// A surface on the field root that takes its ground from colliders on the ground layer.
class SurfaceFromColliders : public NavAgentFixture {
protected:
    void SetUp() override {
        NavAgentFixture::SetUp();
        // Set after the base SetUp, which provides the surface.
        surface->walkableLayerMask = LayerBit(kGroundLayer);
    }

    void AddFloor() {
        // Half a unit thick and centred at -0.25, so its top lies at y = 0.
        AddBox("floor", {0.0f, -0.25f, 0.0f}, {20.0f, 0.5f, 20.0f}, kGroundLayer, &field->transform());
    }

    // True when the mesh has no ground within a small step of the point.
    bool Carved(const glm::vec3& point) const {
        // Looks just 0.2 sideways but 1 up and down, so ground beyond a hole's rim does not count.
        // The mesh is dereferenced, so a build must have succeeded before.
        return !surface->navMesh()->FindNearest(point, {0.2f, 1.0f, 0.2f}).has_value();
    }
};

TEST_F(SurfaceFromColliders, AgentWalksAroundABoxColliderToItsTarget) {
    AddFloor();
    AddBox("crate", {0.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, kWallLayer, &field->transform());
    ASSERT_TRUE(surface->BuildNavMesh());
    NavMeshAgent& agent = MakeAgent({-6.0f, 0.0f, 0.0f});
    agent.stoppingDistance = 0.3f;
    agent.SetDestination({6.0f, 0.0f, 0.0f});
    float closestToBox = 1e9f;
    // The condition also records the closest approach on each check, so a corner cut midway is
    // noticed.
    ASSERT_GT(FramesUntil([&] {
                  closestToBox =
                      std::min(closestToBox, DistanceToFootprint(agent.transform().position(),
                                                                 {0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 1.0f}));
                  return agent.remainingDistance() <= 0.3f && Standing(agent);
              }),
              0);
    EXPECT_LE(glm::distance(agent.transform().position(), glm::vec3(6.0f, 0.0f, 0.0f)), 0.3f);
    // A little under the 0.4 radius, to allow for the steps between samples and the voxel grid.
    EXPECT_GE(closestToBox, 0.35f);
}

TEST_F(SurfaceFromColliders, MeshGroundTurnedAndRaisedWithItsObject) {
    // A 10 x 10 quad, its object raised to y = 1 and turned a quarter round.
    GameObject* ground = AddPiece("ground", {0.0f, 1.0f, 0.0f}, kGroundLayer, &field->transform());
    ground->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    ground->AddComponent<MeshCollider>().SetMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}},
                                                 {0, 2, 1, 0, 3, 2});
    ASSERT_TRUE(surface->BuildNavMesh());
    // After a quarter turn the square still covers -5 to 5 on both axes, so (2, -3) lies on it and
    // (6, 0) is one unit outside.
    const auto onTop = surface->navMesh()->FindNearest({2.0f, 1.0f, -3.0f}, {0.2f, 0.5f, 0.2f});
    ASSERT_TRUE(onTop);
    // The vertices have y = 0, so a height of 1 can only come from the object's position.
    EXPECT_NEAR(onTop->position.y, 1.0f, 0.06f);
    EXPECT_TRUE(Carved({6.0f, 1.0f, 0.0f}));
}

struct CollectionCase {
    const char* name;
    // Puts the 2 x 2 x 2 box in the middle of the floor, or leaves it out, its own way.
    std::function<void(GameObject& field)> addBox;
    // Whether the middle of the floor must be missing from the mesh afterwards.
    bool carved;
};

void PrintTo(const CollectionCase& c, std::ostream* os) {
    *os << c.name;
}

class WhatTheSurfaceCollects : public SurfaceFromColliders,
                               public ::testing::WithParamInterface<CollectionCase> {};

TEST_P(WhatTheSurfaceCollects, BoxInTheMiddle) {
    AddFloor();
    GetParam().addBox(*field);
    ASSERT_TRUE(surface->BuildNavMesh());
    EXPECT_EQ(Carved({0.0f, 0.0f, 0.0f}), GetParam().carved);
    // A control point away from the box: without it, a mesh with no floor at all would pass as
    // carved.
    EXPECT_FALSE(Carved({5.0f, 0.0f, 5.0f})) << "the floor itself is missing";
}

// With edges of 2 and its centre at y = 1, the box stands on the floor and reaches up to y = 2.
const glm::vec3 kMiddle(0.0f, 1.0f, 0.0f), kBoxSize(2.0f);

// The first two cases carve. Each of the others changes one thing about the box that must keep it
// out of the build: trigger, disabled, inactive, part of an agent, or not under the surface's
// object.
INSTANTIATE_TEST_SUITE_P(
    Nav, WhatTheSurfaceCollects,
    ::testing::Values(
        CollectionCase{"SolidBoxOnAnotherLayer",
                       [](GameObject& f) { AddBox("crate", kMiddle, kBoxSize, kWallLayer, &f.transform()); },
                       true},
        CollectionCase{"MeshObstacle",
                       [](GameObject& f) {
                           // A tetrahedron whose base lies on the floor and whose tip is at y = 2;
                           // the base covers the probed point.
                           AddPiece("rock", kMiddle, kWallLayer, &f.transform())
                               ->AddComponent<MeshCollider>()
                               .SetMesh({{-1, -1, -1}, {1, -1, -1}, {0, 1, 0}, {0, -1, 1}},
                                        {0, 1, 2, 1, 3, 2, 3, 0, 2, 0, 3, 1});
                       },
                       true},
        CollectionCase{"Trigger",
                       [](GameObject& f) {
                           AddBox("zone", kMiddle, kBoxSize, kWallLayer, &f.transform()).SetTrigger(true);
                       },
                       false},
        CollectionCase{"DisabledCollider",
                       [](GameObject& f) {
                           // Here the component is off while its object stays active; the next
                           // case is the reverse.
                           AddBox("crate", kMiddle, kBoxSize, kWallLayer, &f.transform()).SetEnabled(false);
                       },
                       false},
        CollectionCase{
            "InactiveObject",
            [](GameObject& f) {
                AddBox("crate", kMiddle, kBoxSize, kWallLayer, &f.transform()).gameObject().SetActive(false);
            },
            false},
        CollectionCase{"BodyOfAnAgent",
                       [](GameObject& f) {
                           // An agent's own collider must not cut a hole in the ground it stands
                           // on.
                           GameObject& guard =
                               AddBox("guard", kMiddle, kBoxSize, kWallLayer, &f.transform()).gameObject();
                           guard.AddComponent<NavMeshAgent>();
                       },
                       false},
        CollectionCase{"OutsideTheSurfacesObject",
                       [](GameObject&) { AddBox("crate", kMiddle, kBoxSize, kWallLayer, nullptr); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SurfaceFromColliders, NothingOnTheGroundLayerIsRefusedWithTheSurfaceNamed) {
    // The floor exists, but on a layer outside the mask, so the build finds no ground.
    AddBox("floor", {0.0f, -0.25f, 0.0f}, {20.0f, 0.5f, 20.0f}, kWallLayer, &field->transform());
    EXPECT_FALSE(surface->BuildNavMesh());
    // Nothing was built before, so there is no earlier mesh to fall back on.
    EXPECT_EQ(surface->navMesh(), nullptr);
    EXPECT_THAT(errors,
                ::testing::ElementsAre(::testing::AllOf(::testing::HasSubstr("NavMeshSurface on 'field'"),
                                                        ::testing::HasSubstr("no walkable triangles"))));
}

}  // namespace
}  // namespace rn::test
