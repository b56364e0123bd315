/*
 * Runs agents over small navigation meshes frame by frame and checks where they stand, how fast
 * and which way they move, and what gets logged. Most cases start from a floor with a box on the
 * straight line between start and target; the others build their own mesh. A case makes an agent,
 * gives it a destination, then either runs a fixed number of frames or waits with FramesUntil
 * until a condition holds. Surface, warnings and errors are shared through the fixture, so a
 * rebuild inside a test changes the mesh under agents already walking.
 */
#include <gmock/gmock.h>

#include "NavAgentFixture.h"
#include "engine/core/Time.h"

namespace rn::test {
namespace {

// The box covers -1 to 1 in x and z and stands on the floor, from y = 0 to 2.
const glm::vec3 kBoxCenter(0.0f, 1.0f, 0.0f), kBoxHalf(1.0f, 1.0f, 1.0f);
const glm::vec3 kStart(-6.0f, 0.0f, 0.0f), kTarget(6.0f, 0.0f, 0.0f);

// The 20 x 20 floor with a 2 x 2 box in the middle.
class AgentOnFloorWithBox : public NavAgentFixture {
protected:
    void SetUp() override {
        NavAgentFixture::SetUp();
        NavBuildInput input = Floor(20.0f);
        input.AddObstacleBox(kBoxCenter, kBoxHalf);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its mesh.
        ASSERT_TRUE(surface->BuildNavMesh(input));
    }

    // Seconds until the agent stands within `reach` of the target.
    float SecondsToArrive(NavMeshAgent& agent, const glm::vec3& target, float reach) {
        agent.SetDestination(target);
        const int frames =
            FramesUntil([&] { return glm::distance(agent.transform().position(), target) <= reach; });
        // A negative count means the wait ran out; the huge time then fails the comparison with an
        // expected duration.
        return frames < 0 ? 1e9f : frames * kFrame;
    }
};

TEST_F(AgentOnFloorWithBox, WalksAroundTheBoxAndStopsWithinItsStoppingDistance) {
    NavMeshAgent& agent = MakeAgent(kStart);
    agent.stoppingDistance = 0.5f;
    ASSERT_TRUE(agent.SetDestination(kTarget));
    float closestToBox = 1e9f, widestDetour = 0.0f;
    // The condition doubles as a probe: each check records the position, so the two extremes cover
    // the walk and not just its end. Being near is not enough to finish, the agent must also have
    // come to a stand.
    const int frames = FramesUntil([&] {
        const glm::vec3 p = agent.transform().position();
        closestToBox = std::min(closestToBox, DistanceToFootprint(p, kBoxCenter, kBoxHalf));
        widestDetour = std::max(widestDetour, std::abs(p.z));
        return agent.remainingDistance() <= agent.stoppingDistance && Standing(agent);
    });
    ASSERT_GT(frames, 0) << "never came to a stand near the target";
    const glm::vec3 end = agent.transform().position();
    EXPECT_LE(glm::distance(end, kTarget), 0.5f);
    EXPECT_GT(glm::distance(end, kTarget), 0.05f) << "stopped at the target, not at the stopping distance";
    EXPECT_NEAR(end.y, 0.0f, 0.06f);
    EXPECT_GE(closestToBox, 0.3f) << "cut through the box's corner";
    // The box reaches z = 1 on either side, so a walk round it has to swing out further than that.
    EXPECT_GT(widestDetour, kBoxHalf.z) << "never went round the box";
    EXPECT_GT(agent.transform().forward().x, 0.8f) << "does not face the way it walked";
    // It stays put once there.
    RunFrames(60);
    EXPECT_LT(glm::distance(agent.transform().position(), end), 0.01f);
}

TEST_F(AgentOnFloorWithBox, IsStoppedHaltsItAndReleasingResumes) {
    NavMeshAgent& agent = MakeAgent(kStart);
    agent.SetDestination(kTarget);
    RunFrames(45);
    agent.isStopped = true;
    ASSERT_GT(FramesUntil([&] { return Standing(agent); }, 90), 0) << "did not brake to a stand";
    const glm::vec3 held = agent.transform().position();
    RunFrames(120);
    EXPECT_LT(glm::distance(agent.transform().position(), held), 0.001f);
    // Start and target are 12 apart; more than 5 left shows it was halted on the way and did not
    // simply arrive.
    EXPECT_GT(glm::distance(held, kTarget), 5.0f);

    // No new destination is given, so the old one has to survive the stop.
    agent.isStopped = false;
    EXPECT_GT(FramesUntil([&] { return glm::distance(agent.transform().position(), kTarget) < 0.1f; }), 0);
}

TEST_F(AgentOnFloorWithBox, FasterAgentArrivesSoonerByItsSpeed) {
    NavMeshAgent& slow = MakeAgent(kStart);
    slow.speed = 2.0f;
    const float slowSeconds = SecondsToArrive(slow, kTarget, 0.2f);
    // The slow agent now stands at the target; it goes first so that the fast one does not have to
    // share the spot.
    Destroy(&slow.gameObject());
    NavMeshAgent& fast = MakeAgent(kStart);
    fast.speed = 4.0f;
    const float fastSeconds = SecondsToArrive(fast, kTarget, 0.2f);

    // The walk round the box is about 12.5 units; braking and turning add a little.
    EXPECT_NEAR(slowSeconds, 12.5f / 2.0f, 0.8f);
    // The expected times are 6.25 s and 3.125 s. With 0.8 s of slack the two bands do not overlap,
    // so a speed that had no effect would fail one of them.
    EXPECT_NEAR(fastSeconds, 12.5f / 4.0f, 0.8f);
}

TEST_F(AgentOnFloorWithBox, SpeedChangedOnTheWayTakesEffect) {
    // At z = 5 the straight line misses the box, so no corner disturbs the speed being measured.
    NavMeshAgent& agent = MakeAgent({-6.0f, 0.0f, 5.0f});
    agent.SetDestination({6.0f, 0.0f, 5.0f});
    RunFrames(60);
    agent.speed = 1.0f;
    RunFrames(60);
    EXPECT_NEAR(glm::length(agent.velocity()), 1.0f, 0.05f);
}

TEST_F(AgentOnFloorWithBox, TimeScaleZeroFreezesIt) {
    NavMeshAgent& agent = MakeAgent(kStart);
    agent.SetDestination(kTarget);
    RunFrames(30);
    const glm::vec3 frozen = agent.transform().position();
    Time::timeScale = 0.0f;
    RunFrames(120);
    // Compared exactly, as frozen means no drift at all. A failed EXPECT still runs on to the line
    // that restores the process-wide time scale.
    EXPECT_EQ(agent.transform().position(), frozen);
    Time::timeScale = 1.0f;
    RunFrames(30);
    EXPECT_GT(glm::distance(agent.transform().position(), frozen), 0.5f);
}

TEST_F(AgentOnFloorWithBox, TurnsTowardItsMotionAtItsAngularSpeed) {
    NavMeshAgent& agent = MakeAgent({-6.0f, 0.0f, 5.0f});
    // About y, -90 degrees takes +z to (sin -90, 0, cos -90) = (-1, 0, 0). The walk goes along +x,
    // so half a turn is needed: two seconds at 90 degrees each.
    agent.transform().SetRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0)));  // facing -x
    agent.angularSpeed = 90.0f;
    agent.SetDestination({6.0f, 0.0f, 5.0f});
    RunFrames(60);
    // At most 90 degrees in the first second: from -x it can have come round to +z or -z, no further.
    EXPECT_LT(agent.transform().forward().x, 0.1f);
    RunFrames(60);
    EXPECT_GT(agent.transform().forward().x, 0.99f);
}

struct OffMeshDestination {
    const char* name;
    glm::vec3 destination;
    // The agent may end up to 0.25 away from this point.
    glm::vec3 expectedEnd;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type.
void PrintTo(const OffMeshDestination& c, std::ostream* os) {
    *os << c.name;
}

// The base is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class DestinationOffTheMesh : public AgentOnFloorWithBox,
                              public ::testing::WithParamInterface<OffMeshDestination> {};

TEST_P(DestinationOffTheMesh, GoesToTheNearestPointOnIt) {
    NavMeshAgent& agent = MakeAgent(kStart);
    // A destination off the mesh is still accepted; it is an agent off the mesh that gets false,
    // as a later test shows.
    EXPECT_TRUE(agent.SetDestination(GetParam().destination));
    RunFrames(60 * 10);
    EXPECT_LT(glm::distance(agent.transform().position(), GetParam().expectedEnd), 0.25f)
        << "ended at x " << agent.transform().position().x << " z " << agent.transform().position().z;
}

// From (0.3, 0.1) the box's +x side is nearest, 0.7 away against 0.9 for +z; the edge at 1 plus
// clearance gives about 1.5. The floor ends at 10, less 0.4 is 9.6. The names become test names,
// so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Nav, DestinationOffTheMesh,
    ::testing::Values(OffMeshDestination{"InsideTheBox", {0.3f, 0.0f, 0.1f}, {1.5f, 0.0f, 0.1f}},
                      OffMeshDestination{"BeyondTheFieldEdge", {30.0f, 0.0f, 2.0f}, {9.6f, 0.0f, 2.0f}},
                      OffMeshDestination{"HighAboveTheFloor", {-2.0f, 40.0f, 4.0f}, {-2.0f, 0.0f, 4.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavAgentFixture, DestinationBehindAWallGoesToTheNearestReachablePoint) {
    // A wall right across the field: the far side is mesh too, but no path leads there.
    NavBuildInput input = Floor(20.0f);
    // The wall reaches z = -12 to 12 while the floor ends at 10, so there is no gap at its ends.
    input.AddObstacleBox({3.0f, 1.5f, 0.0f}, {0.3f, 1.5f, 12.0f});
    ASSERT_TRUE(surface->BuildNavMesh(input));
    NavMeshAgent& agent = MakeAgent(kStart);
    agent.SetDestination({6.0f, 0.0f, 2.0f});
    RunFrames(60 * 6);
    const glm::vec3 end = agent.transform().position();
    // Wall centre, less its half thickness, less the agent's clearance: x = 2.3.
    EXPECT_NEAR(end.x, 3.0f - 0.3f - 0.4f, 0.25f);
    EXPECT_NEAR(end.z, 2.0f, 0.25f);
}

TEST_F(AgentOnFloorWithBox, AgentOffTheMeshWarnsOnceAndStaysPut) {
    const glm::vec3 away(50.0f, 0.0f, 50.0f);
    NavMeshAgent& agent = MakeAgent(away, "lost guard");
    EXPECT_FALSE(agent.SetDestination(kTarget));
    RunFrames(30);
    // Exactly one entry is allowed, although the destination was refused and thirty more frames
    // ran.
    EXPECT_THAT(warnings,
                ::testing::ElementsAre(::testing::HasSubstr("'lost guard' is not on a navigation mesh")));
    EXPECT_EQ(agent.transform().position(), away);
    EXPECT_FALSE(agent.isOnNavMesh());
}

TEST_F(NavAgentFixture, AgentEnabledBeforeTheMeshIsBuiltJoinsItQuietly) {
    // As in a level load: the guards wake in the same batch as the field that builds the mesh.
    NavMeshAgent& agent = MakeAgent(kStart);
    // Set while there is no mesh and never repeated, so the agent has to remember it until the
    // build.
    agent.SetDestination(kTarget);
    ASSERT_TRUE(surface->BuildNavMesh(Floor(20.0f)));
    RunFrames(60 * 5);
    EXPECT_THAT(warnings, ::testing::IsEmpty());
    EXPECT_LT(glm::distance(agent.transform().position(), kTarget), 0.1f);
}

TEST_F(AgentOnFloorWithBox, RebuildingTheMeshKeepsAgentsWalking) {
    NavMeshAgent& agent = MakeAgent(kStart);
    agent.SetDestination(kTarget);
    RunFrames(30);
    NavBuildInput blocked = Floor(20.0f);
    blocked.AddObstacleBox({3.0f, 1.0f, 0.0f}, {0.5f, 1.0f, 3.0f});
    // The new mesh lacks the middle box and has one at x 2.5 to 3.5 instead. The destination is
    // not set again, so agent and route must carry over.
    ASSERT_TRUE(surface->BuildNavMesh(blocked));
    float closestToNewBox = 1e9f;
    EXPECT_GT(FramesUntil([&] {
                  closestToNewBox =
                      std::min(closestToNewBox, DistanceToFootprint(agent.transform().position(),
                                                                    {3.0f, 1.0f, 0.0f}, {0.5f, 1.0f, 3.0f}));
                  return glm::distance(agent.transform().position(), kTarget) < 0.1f;
              }),
              0);
    EXPECT_GE(closestToNewBox, 0.3f);
}

TEST_F(AgentOnFloorWithBox, FailedRebuildKeepsTheMeshAndSaysWhy) {
    const NavMesh* before = surface->navMesh();
    EXPECT_FALSE(surface->BuildNavMesh(NavBuildInput{}));
    // The same pointer means the old mesh object itself was kept, not an equal copy.
    EXPECT_EQ(surface->navMesh(), before);
    EXPECT_THAT(errors, ::testing::ElementsAre(::testing::AllOf(::testing::HasSubstr("'field'"),
                                                                ::testing::HasSubstr("no walkable triangles"),
                                                                ::testing::HasSubstr("previous one stays"))));
}

TEST_F(AgentOnFloorWithBox, ManyAgentsShareOneCrowdAndAllArrive) {
    // More agents than the crowd first has room for; each walks to the mirror of its start.
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 40; ++i) {
        // Five columns by eight rows. For i = 23 this is column 3, row 4: start (-4.4, 0, 0), goal
        // (4.4, 0, 0), straight through the box.
        const glm::vec3 start(-8.0f + (i % 5) * 1.2f, 0.0f, -8.0f + (i / 5) * 2.0f);
        agents.push_back(&MakeAgent(start));
        agents.back()->SetDestination({-start.x, 0.0f, start.z});
    }
    RunFrames(60 * 20);
    int arrived = 0;
    for (NavMeshAgent* agent : agents) {
        ASSERT_TRUE(agent->isOnNavMesh());
        // Goals in a row are 1.2 apart, so 0.5 cannot count an agent standing on its neighbour's
        // goal.
        arrived += glm::distance(agent->transform().position(), agent->destination()) < 0.5f ? 1 : 0;
    }
    EXPECT_EQ(arrived, 40);
}

TEST_F(AgentOnFloorWithBox, ObjectMovedFromElsewhereWalksOnFromThere) {
    NavMeshAgent& agent = MakeAgent(kStart);
    agent.SetDestination(kTarget);
    RunFrames(30);
    const glm::vec3 teleport(4.0f, 0.0f, -6.0f);
    agent.transform().SetPosition(teleport);
    // One frame is enough to show a snap back, and 0.2 leaves room for the step walked in it.
    RunFrames(1);
    EXPECT_LT(glm::distance(agent.transform().position(), teleport), 0.2f) << "snapped back to the old spot";
    EXPECT_GT(FramesUntil([&] { return glm::distance(agent.transform().position(), kTarget) < 0.1f; }), 0);
}

TEST_F(AgentOnFloorWithBox, DisabledAgentLeavesTheCrowdAndComesBackWhereItStands) {
    NavMeshAgent& agent = MakeAgent(kStart);
    agent.SetDestination(kTarget);
    RunFrames(30);
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.isOnNavMesh());
    const glm::vec3 left = agent.transform().position();
    RunFrames(30);
    EXPECT_EQ(agent.transform().position(), left);
    agent.SetEnabled(true);
    // No frame runs after enabling, so the agent has to be back on the mesh at once.
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_GT(FramesUntil([&] { return glm::distance(agent.transform().position(), kTarget) < 0.1f; }), 0);
}

}  // namespace
}  // namespace rn::test
