/*
 * Checks how the ninja tells ground from gap and what it shows on arrival. CheckSurfaceBoundary
 * reports changes in the ground below its probe point, while GroundDetector decides whether the
 * ninja stands or falls and drives the puff, the crouch and the dust. The tests build ground with
 * its top at height 0, drop a ninja from 2 units or walk an object across, and read the results
 * frame by frame.
 */
#include "LogCapture.h"
#include "PlayerFixture.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/frame/EventConnections.h"
#include "game/player/CheckSurfaceBoundary.h"
#include "game/player/GroundDetector.h"

namespace player_test {
namespace {

using ::testing::ElementsAre;

using GroundContact = PlayerFixture;

TEST_F(GroundContact, TheProbeTellsOnlyWhenTheGroundUnderItComesOrGoes) {
    Ground({-3.0f, 0.0f, 0.0f}, {4.0f, 4.0f});  // x from -5 to -1
    Ground({3.0f, 0.0f, 0.0f}, {4.0f, 4.0f});   // x from 1 to 5
    rn::GameObject* walker = rn::GameObject::Create("Walker");
    // A child of the walker, so moving the walker carries the probe point along half a unit above
    // its feet.
    rn::GameObject* point = rn::GameObject::Create("Point", &walker->transform());
    point->transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    auto& probe = walker->AddComponent<CheckSurfaceBoundary>();
    probe.point = point;
    probe.ground = Mask::Ground;
    rn::test::LogCapture log(rn::LogLevel::Info);

    // Steps of 0.1 are small against the gap of 2 units between x = -1 and x = 1, so the probe
    // cannot jump over it.
    for (float x = -4.0f; x <= 4.0f; x += 0.1f) {
        walker->transform().SetPosition({x, 0.0f, 0.0f});
        RunFrames(1);
    }
    // One report on the first piece, one at the gap and one on the second piece, out of some
    // eighty frames. The log line belongs to the loss alone.
    EXPECT_THAT(heard.groundLoss, ElementsAre(true, false, true));
    EXPECT_THAT(log.lines, ElementsAre("stop"));
    EXPECT_TRUE(GlobalGameBools::playerOnSurface);
}

TEST_F(GroundContact, TheNinjaLandsOnlyOnGroundAndStaysUpWalkingFromOnePieceOntoTheNext) {
    Ground({-2.0f, 0.0f, 0.0f}, {4.0f, 4.0f});  // two pieces meeting at x = 0
    Ground({2.0f, 0.0f, 0.0f}, {4.0f, 4.0f});
    Box("Crate", Layer::Obstacle, {6.0f, 0.5f, 0.0f}, glm::vec3(1.0f));  // not ground: no landing on it
    rn::GameObject* ninja =
        rn::Instantiate(NinjaTemplate(), {-2.0f, 2.0f, 0.0f}, rn::EulerToRotation({0.0f, 90.0f, 0.0f}));
    auto& grounding = *ninja->GetComponent<GroundDetector>();
    auto& body = *ninja->GetComponent<rn::Rigidbody>();
    // Checked while still falling: the body must stay under physics until there is ground, or the
    // ninja would hang where it was placed.
    RunFor(0.3f);
    EXPECT_FALSE(grounding.isGrounded);
    EXPECT_FALSE(body.isKinematic());
    RunFor(0.7f);
    EXPECT_TRUE(grounding.isGrounded);
    EXPECT_TRUE(body.isKinematic());
    EXPECT_NEAR(ninja->transform().position().y, 0.0f, 0.2f);

    for (float x = -2.0f; x <= 2.0f; x += 0.05f) {
        // Keeps the height it landed at and moves x only, so a lost contact can come only from the
        // seam at x = 0. The loop stops at the first failure and names the place.
        ninja->transform().SetPosition({x, ninja->transform().position().y, 0.0f});
        RunFrames(1);
        ASSERT_TRUE(grounding.isGrounded) << "at x = " << x;
    }

    // Over the crate the ninja is off the ground and falls through it.
    ninja->transform().SetPosition({6.0f, 0.9f, 0.0f});
    // The crate fills heights 0 to 1 and the ground ends at x = 4. Getting from 0.9 to below -1
    // therefore means the landed ninja was released to fall again and the crate did not hold it.
    RunFor(0.8f);
    EXPECT_FALSE(grounding.isGrounded);
    EXPECT_LT(ninja->transform().position().y, -1.0f);
}

TEST_F(GroundContact, AFreshlyPlacedNinjaShowsAPuffThatGoesWhenItLands) {
    Ground(glm::vec3(0.0f), {4.0f, 4.0f});
    rn::GameObject* ninja =
        rn::Instantiate(NinjaTemplate(), {0.0f, 2.0f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Read before any frame has run, so the puff has to appear as part of placing the ninja.
    const rn::Ref<rn::GameObject> puff = ninja->GetComponent<GroundDetector>()->puff;
    ASSERT_TRUE(puff);
    EXPECT_TRUE(puff->activeSelf());
    EXPECT_EQ(puff->transform().position(), glm::vec3(0.0f, 2.0f, 0.0f));
    RunFor(1.0f);
    EXPECT_FALSE(puff->activeSelf());

    // Placed again elsewhere, the same puff shows there.
    ninja->SetActive(false);
    // Moved while inactive, so that switching it on again is what puts the puff at the new place.
    ninja->transform().SetPosition({1.0f, 2.0f, 1.0f});
    ninja->SetActive(true);
    // Reuse matters: a new puff for each placement would leave the old ones behind in the world.
    EXPECT_TRUE(ninja->GetComponent<GroundDetector>()->puff == puff);
    EXPECT_TRUE(puff->activeSelf());
    EXPECT_EQ(puff->transform().position(), glm::vec3(1.0f, 2.0f, 1.0f));
}

TEST_F(GroundContact, LandingCrouchesTheNinjaBrieflyAndKicksUpOneRingOfDust) {
    Ground(glm::vec3(0.0f), {4.0f, 4.0f});
    std::vector<bool> dustAnim;
    struct DustListener {
        std::vector<bool>* heard;
        void Dust(bool on) { heard->push_back(on); }
    } listener{&dustAnim};
    EventConnections hearing;
    hearing.Connect(EventSender::receiveDustAnim, &listener, &DustListener::Dust);
    rn::GameObject* ninja =
        rn::Instantiate(NinjaTemplate(), {0.0f, 2.0f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    auto& grounding = *ninja->GetComponent<GroundDetector>();
    auto& animator = *ninja->GetComponent<rn::Animator>();
    rn::ParticleSystem& dust = *grounding.particle;
    // Waits for the landing itself and not for a fixed time, so the crouch is timed from contact;
    // the cap of 300 frames keeps a ninja that never lands from hanging the test.
    for (int frame = 0; frame < 300 && !grounding.isGrounded; ++frame) {
        RunFrames(1);
    }
    ASSERT_TRUE(grounding.isGrounded);
    RunFrames(2);
    EXPECT_THAT(dustAnim, ElementsAre(true));
    EXPECT_TRUE(animator.GetBool("dust"));
    EXPECT_GT(dust.particleCount(), 0u);

    // Takes the crouch's length from the component, so tuning it does not break the test. The
    // extra 0.1 second is six frames of slack.
    RunFor(grounding.landingCrouch + 0.1f);
    EXPECT_THAT(dustAnim, ElementsAre(true, false));
    EXPECT_FALSE(animator.GetBool("dust"));
    // One ring, not a cloud that keeps rising while the ninja stands.
    RunFor(1.0f);
    EXPECT_EQ(dust.particleCount(), 0u);
    // The listener lives on this function's stack, so the event must let go of it before the
    // function returns.
    hearing.DisconnectAll();
}

TEST_F(GroundContact, TheNinjasPuffGoesWithTheNinja) {
    Ground(glm::vec3(0.0f), {4.0f, 4.0f});
    rn::GameObject* ninja =
        rn::Instantiate(NinjaTemplate(), {0.0f, 2.0f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    const rn::Ref<rn::GameObject> puff = ninja->GetComponent<GroundDetector>()->puff;
    ASSERT_TRUE(puff);
    // Long enough for the ninja to land and the puff to be hidden, so the test covers a puff that
    // is inactive when its ninja is destroyed.
    RunFor(1.0f);
    rn::Destroy(ninja);
    RunFrames(2);
    EXPECT_EQ(puff.Get(), nullptr);
}

}  // namespace
}  // namespace player_test
