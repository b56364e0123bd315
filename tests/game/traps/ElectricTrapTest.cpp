#include "LogCapture.h"
#include "TrapFixture.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/LineRenderer.h"
#include "game/enemies/EnemyAnimationManager.h"

namespace trap_test {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

constexpr glm::vec3 kGridSpot{0.0f, 0.0f, 3.0f};
constexpr glm::vec3 kOtherGridSpot{-6.0f, 0.0f, 3.0f};
constexpr glm::vec3 kSwitchSpot{6.0f, 0.0f, -6.0f};
// Clear of both hazards: 11 units from the first grid and about 6.3 from the switch.
constexpr glm::vec3 kAway{0.0f, 0.0f, -8.0f};

class ElectricTraps : public TrapFixture {
protected:
    static bool Buzzing(const ElectricTrap& trap) { return trap.audioSource->isPlaying(); }
    // A grid can be off in two ways: a power cut deactivates its whole object, while a guard
    // standing on it switches off just the inner grid object.
    static bool GridLive(const ElectricTrap& trap) {
        return trap.gameObject().activeInHierarchy() && trap.grid->activeSelf();
    }
    // Searches the scene by name, so arcs are found wherever they hang; those already being
    // destroyed are left out.
    static std::vector<rn::LineRenderer*> Arcs() {
        std::vector<rn::LineRenderer*> arcs;
        for (rn::GameObject* arc : Named("ElectricArc")) {
            arcs.push_back(arc->GetComponent<rn::LineRenderer>());
        }
        return arcs;
    }
    std::vector<EnemyController*> Guards() const { return OnField<EnemyController>(); }
    static bool Shocked(const EnemyController& guard) {
        return guard.animationManager->animator->GetBool("shock");
    }
};

TEST_F(ElectricTraps, TheNinjaDashingIntoALiveGridLosesWithFailAndIsElectrocuted) {
    MakeField({Setup(TrapKind::Grid, kGridSpot)});
    ElectricTrap& grid = *Grids().at(0);
    PlayerController& ninja = Ninja({0.0f, 0.0f, -3.0f});

    Dash(ninja);
    EXPECT_THAT(heard.gameOvers, ElementsAre(Pair(false, "Fail")));
    EXPECT_EQ(heard.trapped, 1);
    EXPECT_TRUE(Buzzing(grid));
    EXPECT_TRUE(ninja.GetComponent<AnimationManager>()->anim->GetBool("shock"));
    // Stopped on the grid (2 deep), not at the end of its route.
    EXPECT_GT(ninja.transform().position().z, kGridSpot.z - 1.5f);
    EXPECT_LT(ninja.transform().position().z, kGridSpot.z + 1.0f);
    EXPECT_TRUE(GridLive(grid));
}

TEST_F(ElectricTraps, AGuardOnTheGridKillsItUntilSomethingOtherThanTheNinjaLeavesIt) {
    MakeField({Setup(TrapKind::Grid, kGridSpot)});
    ElectricTrap& grid = *Grids().at(0);
    rn::GameObject& guard = StandInGuard(kAway);
    rn::GameObject& ninja = StandInNinja(kAway + glm::vec3(3.0f, 0.0f, 0.0f));
    RunFrames(2);

    MoveTo(guard, kGridSpot);
    EXPECT_FALSE(grid.grid->activeSelf());
    // Half a unit to the side is still on the grid, so the lack of a game over comes from the grid
    // being off.
    MoveTo(ninja, kGridSpot + glm::vec3(0.5f, 0.0f, 0.0f));
    EXPECT_TRUE(heard.gameOvers.empty());
    EXPECT_EQ(heard.trapped, 0);
    // The ninja leaving does not bring the grid back.
    MoveTo(ninja, kAway + glm::vec3(3.0f, 0.0f, 0.0f));
    EXPECT_FALSE(grid.grid->activeSelf());

    MoveTo(guard, kAway);
    EXPECT_TRUE(grid.grid->activeSelf());
    // The same step that was harmless before now loses the level, which shows that the grid is
    // live again and not merely visible.
    MoveTo(ninja, kGridSpot);
    EXPECT_THAT(heard.gameOvers, ElementsAre(Pair(false, "Fail")));
}

TEST_F(ElectricTraps, WhicheverWayASwitchIsSetOffEveryGridOfTheLevelIsGone) {
    // The first way needs only static helpers; the second captures this because ThrowKunai watches
    // the fixture's heard events to know when the flight is over.
    const std::vector<std::function<void()>> setOff = {
        [] { MoveTo(StandInNinja(kSwitchSpot + glm::vec3(0.0f, 0.0f, -3.0f)), kSwitchSpot); },
        [this] {
            ThrowKunai(kSwitchSpot + glm::vec3(0.0f, 0.6f, -4.0f),
                       kSwitchSpot + glm::vec3(0.0f, 0.6f, -0.5f));
        },
    };
    for (std::size_t way = 0; way < setOff.size(); ++way) {
        SCOPED_TRACE(way);
        MakeField({Setup(TrapKind::Grid, kGridSpot), Setup(TrapKind::Grid, kOtherGridSpot),
                   Setup(TrapKind::Switch, kSwitchSpot)});
        setOff[way]();

        EXPECT_EQ(heard.powerCuts, 1);
        // Grids() still returns the deactivated grids because OnField asks for inactive objects
        // too; without that the loop would have nothing to check.
        for (ElectricTrap* grid : Grids()) {
            EXPECT_FALSE(grid->gameObject().activeSelf());
        }
        EXPECT_TRUE(Switch().gameObject().activeSelf());
        EXPECT_TRUE(Switch().isActivated);
        // A dead grid stays dead: the ninja walks over where it was.
        MoveTo(StandInNinja(kGridSpot), kGridSpot);
        EXPECT_TRUE(heard.gameOvers.empty());
        // Each way needs its own field and counts, as the first one leaves the grids off and the
        // switch activated.
        TearDown();
        SetUp();
    }
}

TEST_F(ElectricTraps, ASwitchWithNoGuardInReachStillBuzzesForItsDurationAndIgnoresTouchesAndKunaiMeanwhile) {
    TrapSetup setup = Setup(TrapKind::Switch, kSwitchSpot);
    setup.trapDuration = 2.0f;
    // The only guard stands 12 units away, so the buzzing cannot depend on having someone to
    // shock.
    MakeField({setup}, {Guard(kSwitchSpot + glm::vec3(0.0f, 0.0f, 12.0f))});
    ElectricTrap& power = Switch();
    rn::GameObject& ninja = StandInNinja(kAway);
    RunFrames(2);

    MoveTo(ninja, kSwitchSpot);
    EXPECT_EQ(heard.powerCuts, 1);
    EXPECT_TRUE(Buzzing(power));
    EXPECT_TRUE(Arcs().empty());
    MoveTo(ninja, kAway);
    MoveTo(ninja, kSwitchSpot);
    power.Activate();  // a kunai
    EXPECT_EQ(heard.powerCuts, 1);

    // The step that set the switch off took three frames and the two moves after it six more, so
    // this wait ends about 1.9 s into the 2 s duration, and the next one about 2.1 s.
    RunFor(1.8f);
    EXPECT_TRUE(Buzzing(power));
    EXPECT_TRUE(power.isActivated);
    RunFor(0.2f);
    EXPECT_FALSE(Buzzing(power));
    EXPECT_FALSE(power.isActivated);
    EXPECT_FALSE(Shocked(*Guards().at(0)));

    // Idle again, it can be set off once more.
    MoveTo(ninja, kAway);
    MoveTo(ninja, kSwitchSpot);
    EXPECT_EQ(heard.powerCuts, 2);
}

TEST_F(ElectricTraps, GuardsInReachAreShockedForTheDurationThenFallWhileADefeatedOneGetsNoArc) {
    constexpr glm::vec3 kInReach = kSwitchSpot + glm::vec3(3.0f, 0.0f, 0.0f);
    constexpr glm::vec3 kAlreadyDown = kSwitchSpot + glm::vec3(0.0f, 0.0f, 4.0f);
    constexpr glm::vec3 kOutOfReach = kSwitchSpot + glm::vec3(0.0f, 0.0f, 11.0f);
    MakeField({Setup(TrapKind::Switch, kSwitchSpot)},
              {Guard(kInReach), Guard(kAlreadyDown), Guard(kOutOfReach)});
    std::vector<EnemyController*> guards = Guards();
    ASSERT_EQ(guards.size(), 3u);
    // Relies on the guards coming back in the order the level lists them: 3, 4 and 11 units from
    // the switch.
    EnemyController& shocked = *guards[0];
    EnemyController& down = *guards[1];
    EnemyController& far = *guards[2];
    down.EnemyDefeat(glm::vec3(0.0f), 0.0f, AbilityTipe::Knife);
    // Drops whatever was reported up to now, so that the final check sees only what follows the
    // activation.
    heard.enemyInits.clear();

    Switch().Activate();
    std::vector<rn::LineRenderer*> arcs = Arcs();
    // One arc for three guards: the defeated one gets none although it is nearer than the one out
    // of reach.
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0]->positionCount(), 2);
    EXPECT_LT(glm::distance(arcs[0]->GetPosition(0), kSwitchSpot), 1e-4f);
    EXPECT_LT(
        glm::distance(arcs[0]->GetPosition(1), glm::vec3(kInReach.x, ElectricTrap::kArcHeight, kInReach.z)),
        1e-3f);
    EXPECT_TRUE(Shocked(shocked));
    EXPECT_FALSE(Shocked(far));

    // The setup keeps its default duration. 4.9 s is 294 frames and the next 0.15 s adds 9, so the
    // shock must end between 4.9 and 5.05 s.
    RunFor(4.9f);
    EXPECT_FALSE(shocked.Defeat);
    EXPECT_TRUE(arcs[0]->enabled());
    RunFor(0.15f);
    EXPECT_TRUE(shocked.Defeat);
    EXPECT_FALSE(Shocked(shocked));  // the shock gives way to the death
    EXPECT_FALSE(arcs[0]->enabled());
    EXPECT_FALSE(far.Defeat);
    EXPECT_THAT(heard.enemyInits, ElementsAre(false));
}

TEST_F(ElectricTraps, AGuardStruckDownInMeleeDuringTheShockLeavesItsArcWhereItLastWasUntilTheEnd) {
    constexpr glm::vec3 kInReach = kSwitchSpot + glm::vec3(0.0f, 0.0f, 3.0f);
    MakeField({Setup(TrapKind::Switch, kSwitchSpot)}, {Guard(kInReach)});
    EnemyController& guard = *Guards().at(0);
    Switch().Activate();
    RunFor(1.0f);
    guard.EnemyDefeat({0.0f, 0.0f, 1.0f}, 5.0f, AbilityTipe::Attack);
    RunFrames(1);
    // The struck guard is no longer on the field, so from here on the test reads the arc and not
    // the guard.
    ASSERT_TRUE(Guards().empty());

    rn::LineRenderer& arc = *Arcs().at(0);
    // With the second and the single frame already run, this reaches 295 frames, about 4.92 s; the
    // 0.2 s below goes on to 307, about 5.12 s, past the end of the shock.
    RunFor(3.9f);
    EXPECT_TRUE(arc.enabled());
    EXPECT_LT(glm::distance(arc.GetPosition(1), glm::vec3(kInReach.x, ElectricTrap::kArcHeight, kInReach.z)),
              1e-3f);
    RunFor(0.2f);
    EXPECT_FALSE(arc.enabled());
    // The order counts: true comes first, and the false that follows is the last report.
    EXPECT_THAT(heard.enemyInits, ElementsAre(true, false));
}

TEST_F(ElectricTraps, AKunaiSettingOffAGridCutsThePowerRemovingEveryGridAndShockingNoGuard) {
    MakeField({Setup(TrapKind::Grid, kGridSpot), Setup(TrapKind::Grid, kOtherGridSpot)},
              {Guard(kGridSpot + glm::vec3(3.0f, 0.0f, 0.0f))});
    // Created after the field, so that only warnings logged from the throw onwards are caught.
    rn::test::LogCapture warnings(rn::LogLevel::Warning);
    // Aims at z 2, the near edge of a grid 2 deep centred on z 3.
    ThrowKunai({0.0f, 0.6f, -2.0f}, kGridSpot + glm::vec3(0.0f, 0.6f, -1.0f));
    // Nothing tries to run a shock on the grid that went with the power.
    EXPECT_THAT(warnings.lines, ::testing::IsEmpty());

    EXPECT_EQ(heard.powerCuts, 1);
    for (ElectricTrap* grid : Grids()) {
        EXPECT_FALSE(grid->gameObject().activeSelf());
    }
    EXPECT_TRUE(Arcs().empty());
    EnemyController& guard = *Guards().at(0);
    EXPECT_FALSE(Shocked(guard));
    // Six seconds outlast the default shock of about five, so a delayed defeat would show up too.
    RunFor(6.0f);
    EXPECT_FALSE(guard.Defeat);
    EXPECT_TRUE(heard.gameOvers.empty());
}

}  // namespace
}  // namespace trap_test
