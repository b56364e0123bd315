/*
 * Builds guards from level data through the fixture and inspects the objects that come out: their
 * place on the navigation mesh, tags, layers, colliders, meter, broken bodies and head colours.
 * MakeField has already run one frame when it returns, so values that a guard works out as it
 * starts can be read at once. Apart from that frame nothing is played out here.
 */
#include "GuardFixture.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/frame/Palette.h"

namespace rn::test {
namespace {

class GuardTemplate : public GuardFixture {};

TEST_F(GuardTemplate, TheFieldPutsEachGuardOnItsNavigationSurfaceAsTheLevelSetsItUp) {
    GuardSetup patrol = Standing({4.0f, 0.0f, -2.0f});
    patrol.rotation = 90.0f;
    patrol.behaviour = static_cast<int>(WarningSignal::EmenyTipe::Patrol);
    // Rotated by 90 degrees the guard faces +x, and its patrol point lies this far behind it: 4.0
    // - 2.5 gives the x of 1.5 expected below, with z unchanged.
    patrol.patrolDistance = 2.5f;
    patrol.fillSpeed = 0.7f;
    const std::vector<WarningSignal*> guards = MakeField({Standing({-4.0f, 0.0f, 3.0f}), patrol});
    ASSERT_EQ(guards.size(), 2u);
    const WarningSignal& second = *guards[1];
    EXPECT_EQ(second.tipe, WarningSignal::EmenyTipe::Patrol);
    EXPECT_FLOAT_EQ(second.fillSpeed, 0.7f);
    // Flat leaves height out, so the check holds whatever height the guard gets on the navigation
    // mesh.
    EXPECT_NEAR(Flat(second.startPos, {4.0f, 0.0f, -2.0f}), 0.0f, 1e-3f);
    EXPECT_NEAR(Flat(second.patrolDirection, {1.5f, 0.0f, -2.0f}), 0.0f, 1e-3f) << "behind a guard facing +x";
    for (const WarningSignal* guard : guards) {
        EXPECT_EQ(guard->transform().parent(), &field->transform());
        EXPECT_TRUE(guard->agent->isOnNavMesh());
    }
}

TEST_F(GuardTemplate, BodyIsTaggedAndKinematicTheSightBlocksPlacementAndTheMeterSitsOverTheHead) {
    GameObject& guard = MakeGuard(Standing()).gameObject();
    EXPECT_TRUE(guard.CompareTag(Tag::Enemy));
    EXPECT_EQ(guard.layer(), Layer::Enemy);
    ASSERT_NE(guard.GetComponent<CapsuleCollider>(), nullptr);
    EXPECT_FALSE(guard.GetComponent<CapsuleCollider>()->isTrigger());
    EXPECT_TRUE(guard.GetComponent<Rigidbody>()->isKinematic());
    EXPECT_NE(guard.GetComponent<EnemyController>(), nullptr) << "strikes find it beside the tagged collider";

    const PlayerDetector& detector = *guard.GetComponentInChildren<PlayerDetector>();
    EXPECT_EQ(detector.gameObject().layer(), Layer::Blocked);
    EXPECT_TRUE(detector.trigger->isTrigger());
    EXPECT_FALSE(detector.gameObject().CompareTag(Tag::Enemy)) << "a strike into the sight is no hit";

    const Canvas& meter = *guard.GetComponentInChildren<Canvas>();
    EXPECT_EQ(meter.renderMode(), RenderMode::WorldSpace);
    EXPECT_GT(meter.transform().position().y, 2.0f);
    // A dot product of 1 needs both to point the same way; a meter turned to face against the
    // camera's direction would give -1.
    EXPECT_NEAR(glm::dot(meter.transform().forward(), camera->transform().forward()), 1.0f, 1e-4f)
        << "it reads face on from the camera";
    const WarningSignal& warning = *guard.GetComponent<WarningSignal>();
    EXPECT_FALSE(warning.image->enabled());
    EXPECT_FALSE(warning.rootImage->enabled());
    // The fixture's Meter() reads fillAmount, which shows on screen only for a filled image.
    EXPECT_EQ(warning.image->type(), Image::Type::Filled);

    EXPECT_EQ(guard.GetComponentInChildren<SkinnedMeshRenderer>()->sharedMaterials().size(), 2u)
        << "slot 1 is the face";
    EXPECT_EQ(guard.GetComponent<EnemyController>()->body.size(), 2u);
}

TEST_F(GuardTemplate, BothBrokenBodiesFallApartIntoSeveralRigidPieces) {
    const EnemyController& controller = Controller(MakeGuard(Standing()));
    for (const Template& variant : controller.body) {
        GameObject* broken = Instantiate(variant, {0.0f, 0.0f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        EXPECT_GE(broken->GetComponentsInChildren<Rigidbody>().size(), 2u);
        for (const Rigidbody* piece : broken->GetComponentsInChildren<Rigidbody>()) {
            // A kinematic piece would hang where it was placed instead of falling.
            EXPECT_FALSE(piece->isKinematic());
        }
    }
}

TEST_F(GuardTemplate, SeenFromAboveTheTopOfTheHeadIsAllCap) {
    // The game camera looks down on the guards: any skin over the crown reads as a bald head.
    const Mesh& mesh =
        *MakeGuard(Standing()).gameObject().GetComponentInChildren<SkinnedMeshRenderer>()->mesh();
    // The highest vertex has to be known before any can be judged, hence two passes over the mesh.
    float top = -1.0f;
    for (const MeshVertex& vertex : mesh.vertices()) {
        top = std::max(top, vertex.position.y);
    }
    const glm::vec4 cap = Palette::kGuardCap;
    for (const MeshVertex& vertex : mesh.vertices()) {
        // Takes the top 0.02 of the mesh: with a crown at 1.80, say, each vertex above 1.78 must
        // have the cap's colour. Vertex colours are divided by 255 to match the palette's 0 to 1
        // scale, where the tolerance of 0.02 is about 5 steps of 255; alpha is left out.
        if (vertex.position.y > top - 0.02f) {
            EXPECT_LT(glm::distance(glm::vec3(vertex.color) / 255.0f, glm::vec3(cap)), 0.02f)
                << "at height " << vertex.position.y;
        }
    }
}

}  // namespace
}  // namespace rn::test
