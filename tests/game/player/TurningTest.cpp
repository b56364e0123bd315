/*
 * Holds virtual buttons down while frames run, then compares the ninja's yaw or forward vector
 * with a direction worked out by hand. The gamepad path turns by a step per frame, while the mouse
 * path blends toward the pointed-at spot by an amount scaled with frame time. A button is pressed
 * before the frames that should see it, and long mouse turns run for seconds so that the blend can
 * settle.
 */
#include "PlayerFixture.h"
#include "engine/core/Time.h"

namespace player_test {
namespace {

class Turning : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        Arena(6.0f);
    }
    static float Yaw(const PlayerController& ninja) { return ninja.transform().eulerAngles().y; }
};

TEST_F(Turning, TheTurnButtonsTurnAFixedStepEachFrameWhateverTheFrameTime) {
    PlayerController& ninja = StandingNinja(glm::vec3(0.0f));
    // The expected yaws rest on this step: 60 frames of 2 degrees give 120, then 30 frames back
    // take off 60 and leave 60.
    ASSERT_EQ(ninja.rotationSpeedPC, 2.0f);
    rn::VirtualDevices::PressGamepadButton("dpad/right");
    RunFrames(60);  // one second at 60 frames per second
    EXPECT_NEAR(Yaw(ninja), 120.0f, 0.01f);
    rn::VirtualDevices::ReleaseGamepadButton("dpad/right");

    rn::VirtualDevices::PressGamepadButton("dpad/left");
    RunFrames(30, 1.0f / 30.0f);  // one second at 30: half the turn
    rn::VirtualDevices::ReleaseGamepadButton("dpad/left");
    // With the button up this frame must add nothing; one more step would give 58 and fail.
    RunFrames(1);
    EXPECT_NEAR(Yaw(ninja), 60.0f, 0.01f);
}

TEST_F(Turning, TheMouseTurnsTheNinjaTowardThePointerOnTheGroundBitByBit) {
    PlayerController& ninja = StandingNinja(glm::vec3(0.0f));
    const glm::vec3 point{4.0f, 0.0f, 0.0f};
    PointAt(point);
    // Taken before the press, because the expected rotation is one blend step from here.
    const glm::quat before = ninja.transform().rotation();
    rn::VirtualDevices::PressMouseButton("rightButton");
    RunFrames(1);
    glm::vec3 way = point - ninja.transform().position();
    way.y = 0.0f;
    const glm::quat expected =
        rn::Nlerp(before, rn::LookRotation(way), ninja.rotationSpeedPC * rn::Time::deltaTime);
    // A quaternion and its negative are the same rotation, so a dot product of 1 or -1 counts as a
    // match.
    EXPECT_NEAR(std::abs(glm::dot(ninja.transform().rotation(), expected)), 1.0f, 1e-5f);

    RunFor(5.0f);
    EXPECT_NEAR(Yaw(ninja), 90.0f, 1.0f);
    EXPECT_NEAR(ninja.transform().forward().y, 0.0f, 1e-4f);  // the dash turns about the vertical only

    rn::VirtualDevices::ReleaseMouseButton("rightButton");
}

TEST_F(Turning, WithTheKunaiTheNinjaAlsoLeansTowardThePointer) {
    Ground({0.0f, 2.0f, 0.0f}, {2.0f, 2.0f});  // a platform above the field
    PlayerController& ninja = StandingNinja({0.0f, 2.0f, 0.0f});
    Select(AbilityTipe::Knife);
    PointAt({4.0f, 0.0f, 0.0f});
    rn::VirtualDevices::PressMouseButton("rightButton");
    RunFor(5.0f);
    rn::VirtualDevices::ReleaseMouseButton("rightButton");
    const glm::vec3 way = glm::normalize(glm::vec3(4.0f, 0.0f, 0.0f) - ninja.transform().position());
    EXPECT_GT(glm::dot(ninja.transform().forward(), way), 0.9999f);
    // Two units down over four across gives a y part of -2 / sqrt(20), about -0.447.
    EXPECT_LT(ninja.transform().forward().y, -0.4f);
}

TEST_F(Turning, NoMouseTurnWhileThePointerIsOverTheInterface) {
    PlayerController& ninja = StandingNinja(glm::vec3(0.0f));
    PointAt({4.0f, 0.0f, 0.0f});
    GlobalGameBools::uiActive = true;
    rn::VirtualDevices::PressMouseButton("rightButton");
    RunFor(1.0f);
    rn::VirtualDevices::ReleaseMouseButton("rightButton");
    EXPECT_NEAR(Yaw(ninja), 0.0f, 1e-3f);
}

TEST_F(Turning, ThePointerOverAGuardsBodyAimsAtHimNotAtTheGroundBehindHim) {
    const glm::vec3 feet{2.0f, 0.0f, 3.0f};
    const rn::Ref<EnemyController> guard = Guard(feet);
    PlayerController& ninja = StandingNinja(glm::vec3(0.0f));
    PointAt(feet + glm::vec3(0.0f, 1.7f, 0.0f));  // his head, in front of the ground further back
    rn::VirtualDevices::PressMouseButton("rightButton");
    RunFor(5.0f);
    rn::VirtualDevices::ReleaseMouseButton("rightButton");
    RunFrames(1);
    // Atan2(2, 3) is about 33.7 degrees, the bearing of the guard himself.
    EXPECT_NEAR(Yaw(ninja), glm::degrees(std::atan2(feet.x, feet.z)), 0.5f);
    ASSERT_FALSE(ninja.forecast.strikes().empty());
    EXPECT_EQ(ninja.forecast.strikes().front().guard.Get(), guard.Get());
}

}  // namespace
}  // namespace player_test
