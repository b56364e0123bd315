/*
 * Runs whole dashes, from the press of "Action" to the stop, and checks where the ninja ends, how
 * many legs it ran and what the dash cost. A test builds its field, makes the ninja, and either
 * waits with DashAndWait or presses and interrupts the dash midway. The event records in heard
 * supply the evidence: step sounds count the legs, jump reports show the moves left. The endings
 * differ in price: a finished dash, a lost ground or a trap costs one move, the level's end none.
 */
#include "PlayerFixture.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "game/frame/EventConnections.h"

namespace player_test {
namespace {

using ::testing::ElementsAre;

// The ninja in a walled room, three moves to spend.
class Dash : public PlayerFixture {
protected:
    void SetUp() override {
        // StartOver calls this override too, so a test that loops over cases gets these limits
        // again in each fresh world.
        PlayerFixture::SetUp();
        record().jumps = 3;
        record().speed = 7.0f;
        record().maxLength = 40.0f;
    }
    PlayerController& Ninja(int maxReflections, float yaw) {
        record().maxReflections = maxReflections;
        return StandingNinja(glm::vec3(0.0f), yaw);
    }
    // Presses "Action" and lets the dash run until the ninja is aiming again (or five seconds).
    static void DashAndWait(const PlayerController& ninja) {
        PressAction();
        // PressAction has already run two frames, so isMoving is set by now if the dash was
        // accepted. A refused press ends the loop at once.
        for (int frame = 0; frame < 300 && ninja.isMoving; ++frame) {
            RunFrames(1);
        }
    }
    int LegsStarted() const {
        // Each leg raises the step sound with true as it begins; the false that ends a sound is
        // not counted.
        return static_cast<int>(std::count(heard.steps.begin(), heard.steps.end(), true));
    }
    static glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.z}; }
};

TEST_F(Dash, AThreePointRouteIsDashedLegByLegForOneMove) {
    Arena(6.0f);
    PlayerController& ninja = Ninja(2, 30.0f);
    // A copy, because the ninja aims again after the dash and its hitPoints are then replaced by a
    // new route.
    const std::vector<glm::vec3> route = ninja.hitPoints;
    ASSERT_EQ(route.size(), 3u);
    float length = 0.0f;
    glm::vec2 from = Flat(ninja.transform().position());
    for (const glm::vec3& point : route) {
        length += glm::distance(from, Flat(point));
        from = Flat(point);
    }

    const double startedAt = rn::Time::time;
    // The legs are about 6.93, 5.07 and 8.79 long, 20.8 in all, which takes about 2.97 seconds at
    // speed 7. The slack of 0.1 second is six frames.
    DashAndWait(ninja);
    // Each leg takes its length over the speed.
    EXPECT_NEAR(rn::Time::time - startedAt, length / 7.0f, 0.1);
    EXPECT_EQ(LegsStarted(), 3);
    EXPECT_THAT(heard.jumps, ElementsAre(glm::ivec2(3, 3), glm::ivec2(2, 3)));
    EXPECT_EQ(ninja.jumpsCount, 2);
    EXPECT_LT(glm::distance(Flat(ninja.transform().position()), Flat(route.back())), 1e-3f);
    EXPECT_FALSE(ninja.isMoving);
    EXPECT_EQ(ninja.pointIndex, 0);
    EXPECT_TRUE(ninja.lineRenderer->enabled());
    EXPECT_NEAR(ninja.transform().eulerAngles().x, 0.0f, 1e-3f);
}

TEST_F(Dash, LosingTheGroundInTheSecondLegStopsTheNinjaThereForOneMove) {
    // Room and not Arena, which would lay ground right up to the walls and leave no edge to run
    // over.
    Room(6.0f);
    // The ground stops at x = 5, short of the wall the second leg runs to.
    Ground({-0.75f, 0.0f, 0.0f}, {11.5f, 13.0f});
    PlayerController& ninja = Ninja(2, 30.0f);
    const std::vector<glm::vec3> route = ninja.hitPoints;

    DashAndWait(ninja);
    EXPECT_EQ(LegsStarted(), 2);
    EXPECT_THAT(heard.jumps, ElementsAre(glm::ivec2(3, 3), glm::ivec2(2, 3)));
    EXPECT_THAT(heard.groundLoss, ElementsAre(true, false));
    const glm::vec3 stoppedAt = ninja.transform().position();
    // The second leg runs from x = 3.46 to x = 6, so a stop between route[0] and the ground's edge
    // at x = 5 proves that the first leg was finished and the second cut short.
    EXPECT_GT(stoppedAt.x, route[0].x);
    EXPECT_LT(stoppedAt.x, 5.0f);
    EXPECT_FALSE(ninja.isMoving);

    // Finding the ground again changes nothing, and off the ground no dash starts.
    EventSender::receiveGroundLoss.Raise(true);
    EXPECT_EQ(ninja.jumpsCount, 2);
    GlobalGameBools::playerOnSurface = false;
    PressAction();
    RunFor(1.0f);
    EXPECT_EQ(LegsStarted(), 2);
    EXPECT_LT(glm::distance(ninja.transform().position(), stoppedAt), 1e-4f);
}

TEST_F(Dash, UnlimitedAbilitiesSpendNoMove) {
    for (bool infinite : {false, true}) {
        SCOPED_TRACE(infinite ? "unlimited" : "limited");
        StartOver();
        Arena(6.0f);
        PlayerController& ninja = Ninja(0, 0.0f);
        GlobalGameBools::infiniteAbility = infinite;
        DashAndWait(ninja);
        EXPECT_EQ(LegsStarted(), 1);
        EXPECT_EQ(ninja.jumpsCount, infinite ? 3 : 2);
        // StartOver empties heard, so the count covers one case: the report at the start, plus one
        // more if a move was spent.
        EXPECT_EQ(heard.jumps.size(), infinite ? 1u : 2u);  // the first is the start's
        EXPECT_FALSE(ninja.isMoving);
    }
}

TEST_F(Dash, TheLastMoveLeavesTheNinjaFrozenWithoutItsLine) {
    record().jumps = 1;
    Arena(6.0f);
    PlayerController& ninja = Ninja(0, 0.0f);
    // With no move left isMoving stays true, so this wait runs all of its 300 frames, long after
    // the dash of under a second is over.
    DashAndWait(ninja);
    EXPECT_THAT(heard.jumps, ElementsAre(glm::ivec2(1, 1), glm::ivec2(0, 1)));
    EXPECT_TRUE(ninja.isMoving);
    EXPECT_FALSE(ninja.lineRenderer->enabled());

    const glm::vec3 position = ninja.transform().position();
    const glm::quat rotation = ninja.transform().rotation();
    // Tries both a new dash and a turn. Position and rotation are compared exactly, since a frozen
    // ninja must not drift at all.
    PressAction();
    rn::VirtualDevices::PressGamepadButton("dpad/right");
    RunFor(1.0f);
    rn::VirtualDevices::ReleaseGamepadButton("dpad/right");
    EXPECT_EQ(LegsStarted(), 1);
    EXPECT_EQ(ninja.transform().position(), position);
    EXPECT_EQ(ninja.transform().rotation(), rotation);
}

TEST_F(Dash, ATrapThatBitesStopsTheDashAtTheNextStep) {
    Arena(6.0f);
    PlayerController& ninja = Ninja(0, 0.0f);
    PressAction();
    // Some 20 frames at speed 7 carry the ninja roughly 2.3 units, so it is caught well short of
    // the wall at z = 6.
    RunFor(0.3f);
    EventSender::playerIsTrapped.Raise();
    RunFrames(1);
    const glm::vec3 caught = ninja.transform().position();
    EXPECT_FALSE(ninja.isMoving);
    // The stop uses up the flag, so one bite does not hold back later dashes.
    EXPECT_FALSE(ninja.playerIsTrapped);
    EXPECT_EQ(ninja.jumpsCount, 2);
    RunFor(1.0f);
    EXPECT_EQ(ninja.transform().position(), caught);
    EXPECT_LT(caught.z, 5.0f);
}

TEST_F(Dash, TheLevelsEndStopsTheDashWhereItIsAndTheNinjaTakesNoMoreInput) {
    Arena(6.0f);
    PlayerController& ninja = Ninja(0, 0.0f);
    PressAction();
    RunFor(0.3f);
    std::vector<bool> moveAnims;
    struct MoveAnim {
        std::vector<bool>* seen;
        void Heard(bool moving) { seen->push_back(moving); }
    } listener{&moveAnims};
    EventConnections hearing;
    // Connected in the middle of the dash, so the signal that started the movement is not in the
    // list and the stop's false stands alone.
    hearing.Connect(EventSender::receiveMoveAnim, &listener, &MoveAnim::Heard);
    // No frame runs between this and the checks, so the dash has to stop inside the event call
    // itself.
    EventSender::gameOver.Raise(false, "Fail");
    GlobalGameBools::gameIsOver = true;
    hearing.DisconnectAll();
    EXPECT_THAT(moveAnims, ElementsAre(false));
    EXPECT_FALSE(ninja.isMoving);
    EXPECT_EQ(ninja.jumpsCount, 3);  // stopping spends nothing

    const glm::vec3 stopped = ninja.transform().position();
    PressAction();
    RunFor(1.0f);
    EXPECT_EQ(ninja.transform().position(), stopped);
    EXPECT_EQ(LegsStarted(), 1);
}

}  // namespace
}  // namespace player_test
