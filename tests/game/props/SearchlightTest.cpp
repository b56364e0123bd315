/*
 * Checks where towers point over time: the steady sweep, the turn toward a noise, the hold during
 * an alarm and the stop at a power cut. Expected yaws come from the sweep's legs or from the
 * bearing of the noise, and time is advanced in seconds converted to frames. Noises are raised
 * directly on the hub, except in the power cut test, where a touched bin makes one.
 */
#include "PropsFixture.h"
#include "engine/core/GameObject.h"
#include "game/enemies/Searchlight.h"
#include "game/frame/GlobalGameBools.h"
#include "game/scenes/PropTemplates.h"
#include "game/scenes/SearchlightTemplate.h"

namespace rn::test {
namespace {

using ::testing::FloatNear;

constexpr float kDegrees = 0.5f;

class SearchlightSweep : public PropsFixture {
protected:
    Transform& Tower(const glm::vec3& position, float rotation, Searchlight::TurnSide side) {
        const SearchlightSetup setup{position, rotation, static_cast<int>(side), 10.0f, 6.0f};
        return Instantiate(SearchlightTemplate(setup))->transform();
    }
    // The yaw at which a tower at `from` faces `point`.
    static float Facing(const glm::vec3& from, const glm::vec3& point) {
        // Takes x before z to match the fixture's Yaw: from the origin, (-4, 0, 4) lies at -45
        // degrees and (3, 0, 3) at 45.
        return glm::degrees(std::atan2(point.x - from.x, point.z - from.z));
    }
};

TEST_F(SearchlightSweep, SwingsTwentyFiveDegreesEitherSideOfItsSettingFiveSecondsALeg) {
    Transform& right = Tower({-5.0f, 0.0f, 0.0f}, 30.0f, Searchlight::TurnSide::Right);
    Transform& left = Tower({5.0f, 0.0f, 0.0f}, 30.0f, Searchlight::TurnSide::Left);
    RunFrames(1);
    RunFor(2.5f);
    // The first leg covers 25 degrees in five seconds, so half of it is 30 + 12.5; the left tower
    // mirrors it with 30 - 12.5.
    EXPECT_THAT(Yaw(right), FloatNear(42.5f, kDegrees)) << "steadily, half way through the first leg";
    EXPECT_THAT(Yaw(left), FloatNear(17.5f, kDegrees));
    RunFor(2.5f);
    EXPECT_THAT(Yaw(right), FloatNear(55.0f, kDegrees));
    RunFor(5.0f);
    EXPECT_THAT(Yaw(right), FloatNear(5.0f, kDegrees)) << "50 degrees across in the next five seconds";
    // The left tower was at 5 after its first leg and has now crossed to 55.
    EXPECT_THAT(Yaw(left), FloatNear(55.0f, kDegrees));
    RunFor(5.0f);
    EXPECT_THAT(Yaw(right), FloatNear(55.0f, kDegrees));
}

TEST_F(SearchlightSweep, EveryNoiseTurnsEveryTowerToItWithinASecondThenTheSweepGoesOn) {
    Transform& near = Tower({0.0f, 0.0f, 0.0f}, 0.0f, Searchlight::TurnSide::Right);
    Transform& far = Tower({8.0f, 0.0f, 8.0f}, 180.0f, Searchlight::TurnSide::Left);
    RunFor(1.0f);
    const glm::vec3 noise{-4.0f, 0.0f, 4.0f};
    EventSender::receivePosition.Raise(noise, 0.5f);  // heard nowhere near the far tower
    RunFor(1.05f);
    EXPECT_THAT(Yaw(near), FloatNear(Facing(near.position(), noise), kDegrees));
    EXPECT_THAT(Yaw(far), FloatNear(Facing(far.position(), noise), kDegrees));

    // Together with the 1.05 seconds above this makes 3.5: one for the turn and 2.5 for half a
    // leg. Midway from -45 to 25 is -10.
    RunFor(2.45f);
    EXPECT_THAT(Yaw(near), FloatNear(-45.0f + 0.5f * (25.0f + 45.0f), 1.0f))
        << "a look-at is followed by a sweep towards the right end";
}

TEST_F(SearchlightSweep, WhileTheAlarmHoldsTheTowersKeepAimingAtTheLastNoise) {
    Transform& tower = Tower({0.0f, 0.0f, 0.0f}, 0.0f, Searchlight::TurnSide::Right);
    RunFrames(1);
    GlobalGameBools::searchLightAlarm = true;
    const glm::vec3 noise{3.0f, 0.0f, 3.0f};
    EventSender::receivePosition.Raise(noise, 30.0f);
    RunFor(4.0f);
    EXPECT_THAT(Yaw(tower), FloatNear(45.0f, kDegrees));
    GlobalGameBools::searchLightAlarm = false;
    RunFor(3.5f);
    // From 45 to the right end at 25 in five seconds is 4 degrees a second, so 1.25 seconds of
    // sweep already pass 40.
    EXPECT_LT(Yaw(tower), 40.0f) << "the sweep towards the right end starts again once the alarm is off";
}

TEST_F(SearchlightSweep, APowerCutFreezesTheTowersUntilALaterNoiseAimsThemAndTheySweepAgain) {
    Transform& tower = Tower({0.0f, 0.0f, 0.0f}, 0.0f, Searchlight::TurnSide::Right);
    Instantiate(PropTemplate({PropKind::Bin, {-6.0f, 0.0f, 6.0f}, 0.0f, 10.0f}));
    GameObject& ninja = MakeBody("ninja", {-12.0f, 0.0f, 12.0f});
    RunFor(2.0f);
    EventSender::noElectricity.Raise();
    const float frozen = Yaw(tower);
    RunFor(6.0f);
    // Two seconds of sweep bring the tower to about 10 degrees; had it kept going, it would be
    // near -5 by now.
    EXPECT_THAT(Yaw(tower), FloatNear(frozen, 0.01f));

    const glm::vec3 touch{-6.0f, 0.0f, 5.4f};
    MoveTo(ninja, touch);
    ASSERT_EQ(events.noises.size(), 1u) << "the bin was heard";
    RunFor(1.0f);
    EXPECT_THAT(Yaw(tower), FloatNear(Facing(tower.position(), touch), kDegrees));
    RunFor(1.0f);
    // The leg runs from about -48 to 25 in five seconds, roughly 14.6 degrees a second, so one
    // second clears the margin of 5.
    EXPECT_GT(Yaw(tower), Facing(tower.position(), touch) + 5.0f) << "sweeping again";
}

}  // namespace
}  // namespace rn::test
