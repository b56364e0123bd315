/*
 * Tests how the camera rig turns and zooms in answer to keys, gamepad, mouse wheel and touch.
 * Virtual devices supply the input, frames carry it through the game's controls to CameraRotetion,
 * and the results are the rig's yaw and the two cameras' fields of view. Both groups of tests use
 * the same fixture, whose speeds and limits give the expected numbers. A frame is a sixtieth of a
 * second, so a turning frame is worth 1.5 degrees and a pinching frame 0.2.
 */
#include <gtest/gtest.h>

#include <string>

#include "CameraRigFixture.h"

namespace camera_test {
namespace {

using rn::VirtualDevices::PressGamepadButton;
using rn::VirtualDevices::PressKey;
using rn::VirtualDevices::PressMouseButton;
using rn::VirtualDevices::ReleaseKey;
using rn::VirtualDevices::Scroll;
using rn::VirtualDevices::TouchDown;
using rn::VirtualDevices::TouchMove;

using CameraTurn = CameraRigFixture;

TEST_F(CameraTurn, AKeyReleasedWithinATenthOfASecondTurnsNothing) {
    PressKey("d");
    RunFrames(5);  // 83 ms
    ReleaseKey("d");
    RunFrames(60);
    EXPECT_EQ(Yaw(), 0.0f);
    EXPECT_FALSE(turning->turn);
}

TEST_F(CameraTurn, HeldControlsTurnTheRigAfterATenthOfASecond) {
    struct Case {
        const char* control;
        bool gamepad;
        float direction;
    };
    const Case cases[] = {{"d", false, -1.0f},
                          {"a", false, 1.0f},
                          {"rightShoulder", true, -1.0f},
                          {"leftShoulder", true, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // Gives each case a new rig at yaw 0 and lets go of the fixture's old pointers, so none
        // may be kept across this call.
        StartOver();
        c.gamepad ? PressGamepadButton(c.control) : PressKey(c.control);
        RunFrames(60);
        // One second held, the first tenth spent waiting; a frame either way for where it starts.
        EXPECT_NEAR(Yaw(), c.direction * kTurnSpeed * 0.9f, kTurnSpeed * 2.0f * rn::test::kFrame);
    }
}

TEST_F(CameraTurn, APressMeantForTheNinjaDoesNotTurnTheCamera) {
    struct Case {
        const char* what;
        void (*press)();
    };
    const Case cases[] = {
        {"Action", [] { PressMouseButton("leftButton"); }},
        {"RotatePlayerRight", [] { PressGamepadButton("dpad/right"); }},
        {"RotatePlayerLeft", [] { PressGamepadButton("dpad/left"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartOver();
        c.press();
        // The other press has to be seen a frame earlier than the key. It is not released, so it
        // is still held while d is down.
        RunFrames(1);
        PressKey("d");
        RunFrames(60);
        EXPECT_EQ(Yaw(), 0.0f);
    }
}

TEST_F(CameraTurn, AnInterfacePanelEndsATurn) {
    PressKey("a");
    RunFrames(30);
    const float turned = Yaw();
    ASSERT_GT(turned, 0.0f);
    GlobalGameBools::uiActive = true;
    RunFrames(30);
    GlobalGameBools::uiActive = false;
    RunFrames(30);
    // The key is still down after the panel closes, yet the turn does not resume.
    EXPECT_EQ(Yaw(), turned);
}

TEST_F(CameraTurn, OnAPhoneOnlyTheDirectionTheFingerMovesCounts) {
    GlobalGameBools::isMobilePlatform = true;
    TouchDown(0, {400.0f, 300.0f});
    RunFrames(10);  // the tenth of a second, then the first frame counts as a move to the right
    const float afterStart = Yaw();
    // One turning frame: 90 / 60 = 1.5 degrees, negative for a move to the right.
    EXPECT_NEAR(afterStart, -kTurnSpeed * rn::test::kFrame, 1e-3f);
    RunFrames(30);
    EXPECT_EQ(Yaw(), afterStart) << "a finger at rest turns nothing";
    for (int i = 0; i < 10; ++i) {
        // Moves from 370 down to 100, one step to the left in each of ten frames, which adds 15
        // degrees.
        TouchMove(0, {400.0f - 30.0f * static_cast<float>(i + 1), 300.0f});
        RunFrames(1);
    }
    EXPECT_NEAR(Yaw() - afterStart, 10.0f * kTurnSpeed * rn::test::kFrame, 1e-3f);
    // The finger was last at 100, so all four places lie further right. Whatever the distance,
    // each takes back 1.5 degrees, and 15 - 6 leaves 9, or six steps.
    for (const float x : {150.0f, 450.0f, 1000.0f, 1270.0f}) {  // far or near, the same step
        TouchMove(0, {x, 300.0f});
        RunFrames(1);
    }
    EXPECT_NEAR(Yaw() - afterStart, 6.0f * kTurnSpeed * rn::test::kFrame, 1e-3f);
}

TEST_F(CameraTurn, ASecondFingerEndsATouchTurn) {
    GlobalGameBools::isMobilePlatform = true;
    TouchDown(0, {400.0f, 300.0f});
    RunFrames(10);
    TouchDown(1, {600.0f, 300.0f});
    RunFrames(1);
    // Measured after the frame in which the second finger is seen, so that the moves of the first
    // finger that follow must add nothing.
    const float turned = Yaw();
    for (int i = 0; i < 10; ++i) {
        TouchMove(0, {380.0f - 20.0f * static_cast<float>(i), 300.0f});
        RunFrames(1);
    }
    EXPECT_EQ(Yaw(), turned);
}

using CameraZoom = CameraRigFixture;

TEST_F(CameraZoom, TheWheelZoomsWithinTheLimitsAndBothCamerasAgree) {
    struct Step {
        float notches;
        float expected;
    };
    // Each step starts from the result of the one before: 50 to 48, then 54, then held at 30, then
    // at 70, where a further notch changes nothing. Positive notches narrow the view.
    const Step steps[] = {{1.0f, kStartField - kWheelZoom},
                          {-3.0f, kStartField + 2.0f * kWheelZoom},
                          {50.0f, kMinField},
                          {-50.0f, kMaxField},
                          {-1.0f, kMaxField}};
    for (const Step& step : steps) {
        Scroll(step.notches);
        RunFrames(2);
        EXPECT_FLOAT_EQ(first->fieldOfView(), step.expected) << step.notches << " notches";
        EXPECT_EQ(second->fieldOfView(), first->fieldOfView());
    }
}

TEST_F(CameraZoom, TheLevelsStartingViewIsTakenUnclampedByBothCameras) {
    EventSender::fieldOfView.Raise(110.0f);
    EXPECT_EQ(first->fieldOfView(), 110.0f);
    EXPECT_EQ(second->fieldOfView(), 110.0f);
    // The limits apply again from the player's first zoom, so 110 drops to 70 although this notch
    // widens the view.
    Scroll(-1.0f);
    RunFrames(2);
    EXPECT_EQ(first->fieldOfView(), kMaxField);
    EXPECT_EQ(second->fieldOfView(), kMaxField);
}

TEST_F(CameraZoom, SpreadingTwoFingersNarrowsTheViewAndPinchingWidensIt) {
    GlobalGameBools::isMobilePlatform = true;
    TouchDown(0, {400.0f, 300.0f});
    TouchDown(1, {500.0f, 300.0f});
    RunFrames(1);  // the first frame counts as spreading
    const float step = kPinchZoom * rn::test::kFrame;
    EXPECT_NEAR(first->fieldOfView(), kStartField - step, 1e-4f);
    for (int i = 0; i < 5; ++i) {
        // The gap grows in each of five frames, which with the first frame makes six steps, from
        // 50 to 48.8.
        TouchMove(1, {510.0f + 10.0f * static_cast<float>(i), 300.0f});
        RunFrames(1);
    }
    EXPECT_NEAR(first->fieldOfView(), kStartField - 6.0f * step, 1e-4f);
    RunFrames(5);
    EXPECT_NEAR(first->fieldOfView(), kStartField - 6.0f * step, 1e-4f) << "fingers at rest";
    for (int i = 0; i < 3; ++i) {
        // The finger was last at 550, so 500, 490 and 480 each close the gap. Three steps back out
        // of six leave 49.4.
        TouchMove(1, {500.0f - 10.0f * static_cast<float>(i), 300.0f});
        RunFrames(1);
    }
    EXPECT_NEAR(first->fieldOfView(), kStartField - 3.0f * step, 1e-4f);
    EXPECT_EQ(second->fieldOfView(), first->fieldOfView());
}

TEST_F(CameraZoom, ASecondFingerPutBackBetweenFramesZoomsOnce) {
    GlobalGameBools::isMobilePlatform = true;
    TouchDown(0, {400.0f, 300.0f});
    TouchDown(1, {500.0f, 300.0f});
    RunFrames(1);
    rn::VirtualDevices::TouchUp(1);
    TouchDown(1, {500.0f, 300.0f});
    RunFrames(1);  // a new pinch: its first frame counts as spreading
    const float step = kPinchZoom * rn::test::kFrame;
    // The gap is the same as before, so fingers taken as still resting would give one step. The
    // second step shows that the new touch was noticed.
    EXPECT_NEAR(first->fieldOfView(), kStartField - 2.0f * step, 1e-4f);
    TouchMove(1, {520.0f, 300.0f});
    RunFrames(1);
    EXPECT_NEAR(first->fieldOfView(), kStartField - 3.0f * step, 1e-4f);
}

TEST_F(CameraZoom, TrainingHearsEveryZoomStep) {
    Scroll(1.0f);
    // Lets the first scroll be used up before training is switched on, so that it cannot be
    // counted afterwards.
    RunFrames(2);
    EXPECT_EQ(zoomSteps, 0);
    GlobalGameBools::trainLevel = true;
    Scroll(1.0f);
    RunFrames(1);
    EXPECT_EQ(zoomSteps, 1);
    EventSender::fieldOfView.Raise(60.0f);
    EXPECT_EQ(zoomSteps, 1) << "the level's start value is no zoom by the player";
}

}  // namespace
}  // namespace camera_test
