/*
 * Drives the installer with a simulated pointer and button and checks where it lets the ninja be
 * placed, how the pointer object shows this, and what placing it once or again does. PointAt turns
 * a ground position into a screen position and runs a frame, after which canInst, warningTipe and
 * the pointer's tint hold the verdict; PressAction then places the ninja or is refused. Placing
 * consumes the pointer, and a granted reward brings it back while the same ninja is put aside for
 * another placement.
 */
#include <functional>

#include "PlayerFixture.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/GroundZone.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/player/GroundDetector.h"

namespace player_test {
namespace {

using ::testing::ElementsAre;

constexpr glm::vec3 kInstallerSpot{0.0f, 0.0f, -4.0f};
// Free because it is about 4.5 units from the guard at (-3, 0, 0), beyond its sight of 3, and well
// clear of the crate.
constexpr glm::vec3 kFree{1.0f, 0.0f, -2.0f};
// Nearer to the guard than kFree but still free: 2 across and 3 along make about 3.6 units,
// against a sight of 3.
constexpr glm::vec3 kOtherFree{-1.0f, 0.0f, -3.0f};
// The middle of the crate, which covers x from 2.5 to 3.5.
constexpr glm::vec3 kOnObstacle{3.0f, 0.0f, 0.0f};
constexpr glm::vec3 kInSight{-3.0f, 0.0f, 0.0f};

// Ground with a crate and a guard on it, and the installer.
class Placement : public PlayerFixture {
protected:
    // StartOver repeats this and assigns installer afresh, so code that reads the member after a
    // restart gets the new one; a pointer copied earlier would be stale.
    void SetUp() override {
        PlayerFixture::SetUp();
        Ground(glm::vec3(0.0f), {12.0f, 12.0f});
        Box("Crate", Layer::Obstacle, {3.0f, 0.5f, 0.0f}, glm::vec3(1.0f));
        Guard({-3.0f, 0.0f, 0.0f});  // its sight reaches 3 units around it
        installer = &MakeInstaller(kInstallerSpot);
    }
    static int NinjasInScene() {
        int count = 0;
        for (const auto& object : rn::SceneManager::GetActiveScene().objects()) {
            // Objects waiting to be destroyed are left out, but inactive ones count, so a second
            // ninja made beside one that was put aside would be noticed.
            count += object->name() == "Ninja" && !object->IsBeingDestroyed();
        }
        return count;
    }
    glm::vec4 PointerTint(const char* property = "_Color") const {
        return installer->pointer->GetComponentInChildren<rn::MeshRenderer>()->material().GetColor(property);
    }

    PlayerInstaller* installer = nullptr;
};

TEST_F(Placement, TheGuardsZoneMarkedOnTheGroundIsJustWherePlacementIsRefused) {
    // The mark is the player's guide to where the pointer turns red, so it must agree spot for spot.
    ASSERT_EQ(rn::GroundZone::activeZones().size(), 1u);
    const rn::GroundZone& zone = *rn::GroundZone::activeZones()[0];
    const glm::vec3 eye = camera->transform().position();
    const glm::vec3 center = zone.transform().position();
    int refused = 0, allowed = 0;
    // The grid stops at x = 0.5 to stay clear of the crate, which starts at 2.5, so only the guard
    // can cause a refusal. Steps of 0.5 are exact in floating point, so both ends of each range
    // are visited.
    for (float x = -5.5f; x <= 0.5f; x += 0.5f) {
        for (float z = -5.0f; z <= 5.0f; z += 0.5f) {
            const glm::vec3 spot{x, 0.0f, z};
            // Spots on the mark's smoothed edge could go either way.
            const bool inner = rn::GroundZone::Covers(eye, spot, center, zone.radius() * 0.97f);
            // A spot is skipped when the answer differs between 97% and 103% of the radius, that
            // is, when it lies in the thin band around the edge.
            if (inner != rn::GroundZone::Covers(eye, spot, center, zone.radius() * 1.03f)) {
                continue;
            }
            PointAt(spot);
            EXPECT_EQ(installer->canInst, !inner) << "at " << x << ", " << z;
            (installer->canInst ? allowed : refused) += 1;
        }
    }
    // Guards against an empty pass: if nearly every spot were skipped or fell on one side, the
    // comparisons above would prove little.
    EXPECT_GT(refused, 20);
    EXPECT_GT(allowed, 20);
}

TEST_F(Placement, PointerStartsAtTheInstallerAndFollowsTheGroundTintedByWhetherTheNinjaMayStandThere) {
    ASSERT_TRUE(installer->pointer);
    EXPECT_EQ(installer->pointer->transform().position(), kInstallerSpot);

    PointAt(kFree);
    EXPECT_NEAR(glm::distance(installer->pointer->transform().position(), kFree), 0.0f, 1e-3f);
    EXPECT_TRUE(installer->canInst);
    EXPECT_EQ(PointerTint(), PlayerInstaller::kYellow);
    EXPECT_EQ(PointerTint("_EmissionColor"), PlayerInstaller::kYellow);

    PointAt(kOnObstacle);
    EXPECT_FALSE(installer->canInst);
    EXPECT_EQ(installer->warningTipe, PlayerInstaller::WarningTipe::Obstacle);
    EXPECT_EQ(PointerTint(), PlayerInstaller::kRed);
    EXPECT_EQ(PointerTint("_EmissionColor"), PlayerInstaller::kRed);

    PointAt(kInSight);
    EXPECT_EQ(installer->warningTipe, PlayerInstaller::WarningTipe::Enemy);
    EXPECT_EQ(PointerTint(), PlayerInstaller::kRed);

    // Off the field the pointer keeps its last ground spot.
    const glm::vec3 before = installer->pointer->transform().position();
    // The far corner pixel of the 1280 by 720 screen, where the pointer no longer meets the
    // ground.
    rn::VirtualDevices::MovePointer({1279.0f, 719.0f});
    RunFrames(1);
    EXPECT_EQ(installer->pointer->transform().position(), before);
}

TEST_F(Placement, TheWarningIsClearedOnceEachTimeThePointerComesBackToFreeGround) {
    PointAt(kFree);
    // The first free spot already counts as coming back, so one clearing is heard here; moving on
    // to kOtherFree adds none.
    EXPECT_THAT(heard.warnings, ElementsAre(std::nullopt));
    PointAt(kOtherFree);
    EXPECT_EQ(heard.warnings.size(), 1u);

    PointAt(kInSight);
    PointAt(kFree);
    // Entering the sight volume adds no entry of its own; the second one comes from the return to
    // kFree.
    EXPECT_EQ(heard.warnings.size(), 2u);

    // Blocked to blocked says nothing either.
    PointAt(kOnObstacle);
    PointAt(kInSight);
    EXPECT_EQ(heard.warnings.size(), 2u);
    EXPECT_THAT(heard.warnings, ElementsAre(std::nullopt, std::nullopt));
}

TEST_F(Placement, ActionDropsTheNinjaTwoUnitsAboveTheSpotFacingTheGroundPieceAndItLands) {
    PointAt(kFree);
    // The button is pressed by hand, not through PressAction, because that runs a second frame and
    // the drop height must be read before the ninja has fallen.
    rn::VirtualDevices::PressMouseButton("leftButton");
    RunFrames(1);
    ASSERT_TRUE(installer->player);
    rn::Transform& ninja = installer->player->transform();
    EXPECT_NEAR(glm::distance(ninja.position(), kFree + glm::vec3(0.0f, 2.0f, 0.0f)), 0.0f, 1e-3f);
    // The ground piece's centre lies at (0, -0.5, 0): from (1, -2) that is along (-1, 2).
    EXPECT_NEAR(glm::dot(ninja.forward(), glm::normalize(glm::vec3(-1.0f, 0.0f, 2.0f))), 1.0f, 1e-4f);
    EXPECT_EQ(heard.installs, 1);
    EXPECT_THAT(heard.sounds, ElementsAre(SoundTipe::SmokeBombSound));
    EXPECT_FALSE(installer->pointer);
    rn::VirtualDevices::ReleaseMouseButton("leftButton");

    RunFor(1.0f);
    EXPECT_NEAR(ninja.position().y, 0.0f, 0.2f);
    EXPECT_TRUE(installer->player->GetComponent<GroundDetector>()->isGrounded);
    EXPECT_TRUE(installer->player->GetComponent<rn::Rigidbody>()->isKinematic());
    // Half a second more shows that the ninja stays on the ground once its body is kinematic and
    // does not sink or drift upwards.
    RunFor(0.5f);
    EXPECT_NEAR(ninja.position().y, 0.0f, 0.2f);
    EXPECT_EQ(rn::GameObject::Find("Pointer"), nullptr);
}

TEST_F(Placement, ActionIsRefusedOnARedPointerWhilePausedOverTheInterfaceAndOnceTheNinjaStands) {
    struct Case {
        const char* name;
        // The lambdas capture the fixture and not the installer, so they act on the one that
        // StartOver has just made.
        std::function<void()> arrange;
        int installs;  // the second case places one ninja before the refused press
    };
    const std::vector<Case> cases = {
        {"red pointer", [this] { PointAt(kOnObstacle); }, 0},
        {"already placed",
         [this] {
             PointAt(kFree);
             PressAction();
         },
         1},
        {"paused",
         [this] {
             // The pointer is put on free ground before the pause, so the flag alone can be what
             // refuses the press.
             PointAt(kFree);
             GlobalGameBools::pause = true;
         },
         0},
        {"pointer over the interface",
         [this] {
             PointAt(kFree);
             GlobalGameBools::uiActive = true;
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartOver();
        // In the "already placed" case this makes the first, successful press, and the press after
        // it must leave the counts at 1.
        c.arrange();
        PressAction();
        EXPECT_EQ(heard.installs, c.installs);
        EXPECT_EQ(NinjasInScene(), c.installs);
    }
}

TEST_F(Placement, ThePointerStandsStillWhilePausedOrOverTheInterface) {
    PointAt(kFree);
    // Here the pause comes before the move, so the pointer has to ignore a new position that would
    // otherwise be allowed.
    GlobalGameBools::pause = true;
    PointAt(kOtherFree);
    EXPECT_NEAR(glm::distance(installer->pointer->transform().position(), kFree), 0.0f, 1e-3f);
    GlobalGameBools::pause = false;

    // The interface case goes through a real canvas where the refusal test sets uiActive by hand.
    // No frame runs between the end of the pause and the adding of the panel, so the pointer gets
    // no chance to move in between.
    rn::EventSystem events;
    rn::GameObject* canvas = rn::GameObject::Create("Canvas");
    rn::RequireRectTransform(*canvas);
    canvas->AddComponent<rn::Canvas>();
    rn::GameObject* panel = rn::GameObject::Create("Panel", &canvas->transform());
    rn::RectTransform& layout = rn::RequireRectTransform(*panel);
    // Anchors at opposite corners with no extra size stretch the panel over the whole canvas, so
    // it lies under the pointer wherever that is.
    layout.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    layout.SetSizeDelta({0.0f, 0.0f});
    panel->AddComponent<rn::Image>();
    PointAt(kOtherFree);
    EXPECT_NEAR(glm::distance(installer->pointer->transform().position(), kFree), 0.0f, 1e-3f);
}

TEST_F(Placement, InTrainingOnlyTheTrainingSpotsTakeTheNinjaEvenUnderASightVolume) {
    GlobalGameBools::trainLevel = true;
    const glm::vec3 spot{0.0f, 0.0f, -3.0f};
    const glm::vec3 watchedSpot{-3.0f, 0.0f, 0.0f};  // inside the sight volume
    for (const glm::vec3& at : {spot, watchedSpot}) {
        // Each spot is a flat trigger 2 units square and 0.1 high resting on the ground, so it
        // marks an area without blocking anything.
        Box("TrainingSpot", Layer::Train, at + glm::vec3(0.0f, 0.05f, 0.0f), {2.0f, 0.1f, 2.0f})
            ->GetComponent<rn::BoxCollider>()
            ->SetTrigger(true);
    }

    PointAt({4.0f, 0.0f, -4.0f});  // plain ground, off the spots
    EXPECT_FALSE(installer->canInst);
    EXPECT_EQ(PointerTint(), PlayerInstaller::kRed);
    // A press on plain ground must be refused in training even though no crate or guard is near.
    PressAction();
    EXPECT_EQ(heard.installs, 0);

    // Only the verdict is checked here. A press would place the ninja and use up the pointer that
    // the next spot still needs.
    PointAt(watchedSpot);
    EXPECT_TRUE(installer->canInst);
    EXPECT_EQ(PointerTint(), PlayerInstaller::kYellow);

    PointAt(spot);
    EXPECT_TRUE(installer->canInst);
    PressAction();
    EXPECT_EQ(heard.installs, 1);
}

TEST_F(Placement, ANewStartPointIsAskedOfTheAdvertisementBroker) {
    // This only sends the request; the ninja is put aside when the reward comes back through
    // awardIssuing, as the next test shows.
    installer->RequestNewPlayerPosition();
    EXPECT_THAT(heard.ads, ElementsAre(AdRewardTipe::ResetPlayerPosition));
}

TEST_F(Placement, PlacingAgainKeepsTheNinjasCountsAndStartAndAddsNoHandlerTwice) {
    // Set to 3 so that the 2 assigned below differs from it: a ninja that read the record again
    // would be caught.
    record().jumps = 3;
    PointAt(kFree);
    PressAction();
    RunFor(1.0f);
    // This reference stays good to the end of the test because placing again reactivates the same
    // object and does not make a new one.
    PlayerController& ninja = *installer->player->GetComponent<PlayerController>();
    ninja.jumpsCount = 2;  // as after a dash
    ninja.kunaiCount = 0;
    const glm::vec3 firstDrop = ninja.startPosition;
    // The order matters: entry 1 must stay gameOver, which is read by index below, and the second
    // list must name the events in the same order.
    const std::size_t handlers[] = {
        EventSender::receiveAbility.HandlerCount(),    EventSender::gameOver.HandlerCount(),
        EventSender::receiveGroundLoss.HandlerCount(), EventSender::kunaiThrown.HandlerCount(),
        EventSender::playerIsTrapped.HandlerCount(),   EventSender::updateScrollInfo.HandlerCount(),
        EventSender::kunaiInstalled.HandlerCount()};
    const std::size_t jumpsHeard = heard.jumps.size();

    // Rewards of different kinds arrive through one event, so the installer has to ignore those
    // that are not for it.
    EventSender::awardIssuing.Raise(AdRewardTipe::DobleReward);  // not this one's reward
    EXPECT_EQ(heard.reInstalls, 0);
    EventSender::awardIssuing.Raise(AdRewardTipe::ResetPlayerPosition);
    EXPECT_EQ(heard.reInstalls, 1);
    EXPECT_TRUE(GlobalGameBools::reInstantiatePlayer);
    EXPECT_FALSE(installer->player->activeSelf());
    ASSERT_TRUE(installer->pointer);
    EXPECT_EQ(installer->pointer->transform().position(), kInstallerSpot);
    // The ninja's controller, animation and face all stop listening while it is put aside.
    EXPECT_EQ(EventSender::gameOver.HandlerCount(), handlers[1] - 3);

    PointAt(kOtherFree);
    PressAction();
    EXPECT_EQ(heard.installs, 2);
    EXPECT_EQ(NinjasInScene(), 1);
    EXPECT_TRUE(installer->player->activeSelf());
    RunFor(1.0f);
    EXPECT_NEAR(glm::distance(ninja.transform().position(), kOtherFree), 0.0f, 0.2f);
    EXPECT_EQ(ninja.jumpsCount, 2);  // the press that placed it started no dash
    EXPECT_TRUE(heard.steps.empty());
    EXPECT_EQ(ninja.kunaiCount, 0);
    // The start stays at the first drop point even though the ninja now stands at kOtherFree.
    EXPECT_EQ(ninja.startPosition, firstDrop);
    // Being placed again must not announce the moves a second time.
    EXPECT_EQ(heard.jumps.size(), jumpsHeard);
    const std::size_t after[] = {
        EventSender::receiveAbility.HandlerCount(),    EventSender::gameOver.HandlerCount(),
        EventSender::receiveGroundLoss.HandlerCount(), EventSender::kunaiThrown.HandlerCount(),
        EventSender::playerIsTrapped.HandlerCount(),   EventSender::updateScrollInfo.HandlerCount(),
        EventSender::kunaiInstalled.HandlerCount()};
    // Equal counts mean that what was removed when the ninja was put aside came back exactly once;
    // a handler added twice would raise its count.
    EXPECT_THAT(after, ::testing::ElementsAreArray(handlers));
}

}  // namespace
}  // namespace player_test
