/*
 * Checks what a ninja takes from the save record when it starts, what a scroll purchase changes
 * later, and how it recovers from a fall or from a second ninja appearing. The record and the
 * global flags have to be written before StandingNinja, since the ninja reads them as it starts.
 * That helper also runs ten frames, so the announcements made at the start are already in heard
 * when a test looks.
 */
#include "PlayerFixture.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/player/GroundDetector.h"

namespace player_test {
namespace {

using ::testing::ElementsAre;

class NinjaStart : public PlayerFixture {
protected:
    // StartOver runs this again as well, which puts back the record values that an earlier case
    // has overwritten.
    void SetUp() override {
        PlayerFixture::SetUp();
        Arena(6.0f);
        record().maxReflections = 4;
        record().speed = 5.0f;
        record().maxLength = 9.0f;
        record().jumps = 2;
        record().maxKunai = 3;
        record().maxSmokeBomb = 4;
    }
};

TEST_F(NinjaStart, TakesItsCharacteristicsFromTheRecordAndAnnouncesItsRouteAndMoves) {
    PlayerController& ninja = StandingNinja(glm::vec3(0.0f));
    EXPECT_EQ(ninja.maxReflections, 4);
    EXPECT_EQ(ninja.moveSpeed, 5.0f);
    EXPECT_EQ(ninja.maxLength, 9.0f);
    EXPECT_EQ(ninja.maxJumps, 2);
    EXPECT_EQ(ninja.jumpsCount, 2);
    EXPECT_EQ(ninja.kunaiCount, 3);
    EXPECT_EQ(ninja.smokeBombCount, 4);
    EXPECT_EQ(ninja.currentRotationSpeed, ninja.rotationSpeedPC);
    // Only the first report is compared, as the route may be reported again during the ten frames;
    // -1 is the last index of a route that has no points yet.
    EXPECT_EQ(heard.hitPoints.front(), glm::ivec2(-1, 4));
    EXPECT_THAT(heard.jumps, ElementsAre(glm::ivec2(2, 2)));
    EXPECT_EQ(PlayerController::instance.Get(), &ninja);
}

TEST_F(NinjaStart, TrainingGivesAHundredOfEachAndABoughtScrollRefillsOnlyOutsideTraining) {
    for (bool training : {false, true}) {
        SCOPED_TRACE(training ? "training" : "level");
        StartOver();
        GlobalGameBools::trainLevel = training;
        GlobalGameBools::isMobilePlatform = true;
        PlayerController& ninja = StandingNinja(glm::vec3(0.0f));
        EXPECT_EQ(ninja.currentRotationSpeed, ninja.rotationSpeedMob);
        const int start = training ? PlayerController::kTrainingCount : 2;
        EXPECT_EQ(ninja.jumpsCount, start);
        EXPECT_EQ(ninja.kunaiCount, training ? PlayerController::kTrainingCount : 3);
        EXPECT_EQ(ninja.smokeBombCount, training ? PlayerController::kTrainingCount : 4);

        // Lowered by hand so that a refill shows: outside training the scroll brings it to the new
        // 5, in training it stays at 1.
        ninja.jumpsCount = 1;
        record().jumps = 5;
        record().maxKunai = 6;
        EventSender::updateScrollInfo.Raise(ScrollsName::Attack);
        EXPECT_EQ(ninja.jumpsCount, training ? 1 : 5);
        EXPECT_EQ(ninja.maxJumps, training ? PlayerController::kTrainingCount : 5);
        EXPECT_EQ(ninja.kunaiCount, training ? PlayerController::kTrainingCount : 6);
    }
}

TEST_F(NinjaStart, ANinjaThatFallsOffTheFieldIsPutBackWhereItStarted) {
    PlayerController& ninja = StandingNinja({2.0f, 0.0f, 2.0f});
    const glm::vec3 start = ninja.startPosition;
    // The start is the point where the ninja was created, 0.05 above the feet position given to
    // StandingNinja, not where it landed.
    EXPECT_NEAR(glm::distance(start, glm::vec3(2.0f, 0.05f, 2.0f)), 0.0f, 1e-4f);
    // The ground is 13 units square and ends at x = 6.5.
    ninja.transform().SetPosition({20.0f, 0.0f, 0.0f});  // off the field: it falls
    RunFor(0.5f);
    EXPECT_LT(ninja.transform().position().y, -0.5f);
    EXPECT_FALSE(ninja.GetComponent<GroundDetector>()->isGrounded);
    RunFor(1.5f);
    EXPECT_LT(glm::distance(ninja.transform().position(), start), 0.3f);
    EXPECT_TRUE(ninja.GetComponent<GroundDetector>()->isGrounded);
}

TEST_F(NinjaStart, ASecondNinjaRemovesItself) {
    PlayerController& first = StandingNinja(glm::vec3(0.0f));
    rn::Instantiate(NinjaTemplate(), {2.0f, 0.0f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    RunFrames(1);
    int ninjas = 0;
    for (const auto& object : rn::SceneManager::GetActiveScene().objects()) {
        // The comparison adds 1 for each object that has a controller, so a surviving second ninja
        // would make the count 2.
        ninjas += object->GetComponent<PlayerController>() != nullptr;
    }
    EXPECT_EQ(ninjas, 1);
    EXPECT_EQ(PlayerController::instance.Get(), &first);
}

}  // namespace
}  // namespace player_test
