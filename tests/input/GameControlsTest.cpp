// The game's asset driven the way the game's readers use it.
#include <gmock/gmock.h>

#include "InputFixture.h"
#include "engine/input/VirtualDevices.h"

namespace rn::testing {
namespace {

namespace vd = VirtualDevices;
using Lines = std::vector<std::string>;

// One press made on its own, and whether it must press the action named "Action".
struct ActionPress {
    const char* what;
    std::function<void()> press;
    bool countsAsAction;
};

class ActionPressTest : public GameControlsTest, public ::testing::WithParamInterface<ActionPress> {};

// Nothing is released before the check, so "pressed this frame" and "is pressed" must agree.
TEST_P(ActionPressTest, PressesActionOrNot) {
    GetParam().press();
    Frame();
    EXPECT_EQ(Action("Action").WasPressedThisFrame(), GetParam().countsAsAction) << GetParam().what;
    EXPECT_EQ(Action("Action").IsPressed(), GetParam().countsAsAction) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Devices, ActionPressTest,
    ::testing::Values(ActionPress{"mouse click", [] { vd::PressMouseButton("leftButton"); }, true},
                      ActionPress{"gamepad north", [] { vd::PressGamepadButton("buttonNorth"); }, true},
                      ActionPress{"bare touch",
                                  [] {
                                      // A finger alone must not trigger "Action"; the next test
                                      // shows which action it reaches.
                                      vd::TouchDown(0, {100, 100});
                                  },
                                  false},
                      ActionPress{"right click", [] { vd::PressMouseButton("rightButton"); }, false},
                      ActionPress{"gamepad south", [] { vd::PressGamepadButton("buttonSouth"); }, false}));

TEST_F(GameControlsTest, ATouchStartsTheFirstTouchContactInstead) {
    log_.Watch(Action("FirstTouchContact"));
    vd::TouchDown(0, {100, 100});
    EXPECT_EQ(Frame(), (Lines{"FirstTouchContact started 1", "FirstTouchContact performed 1"}));
    vd::TouchUp(0);
    EXPECT_EQ(Frame(), Lines{"FirstTouchContact cancelled 0"});
}

// One pass-through action is bound to both touch and mouse, and its value is whatever changed
// last, on either device.
TEST_F(GameControlsTest, MouseAndTouchFeedOnePosition) {
    InputAction& position = Action("TouchPosition");
    log_.Watch(position);

    vd::MovePointer({120, 80});
    EXPECT_EQ(Frame(), Lines{"TouchPosition performed (120,80)"});
    vd::TouchDown(0, {300, 200});
    EXPECT_EQ(Frame(), Lines{"TouchPosition performed (300,200)"});
    EXPECT_EQ(position.ReadValue<glm::vec2>(), glm::vec2(300, 200));
    // Both devices change in the same frame: each change is reported in input order, and the
    // mouse, being later, sets the value.
    vd::TouchMove(0, {310, 190});
    vd::MovePointer({125, 85});
    EXPECT_EQ(Frame(), (Lines{"TouchPosition performed (310,190)", "TouchPosition performed (125,85)"}));
    EXPECT_EQ(position.ReadValue<glm::vec2>(), glm::vec2(125, 85)) << "the latest change wins";

    // The finger comes back to exactly where it was lifted. Its position is the same as before,
    // but the action last held the mouse's (125,85), so without a report here a tap would be read
    // at the wrong place.
    vd::TouchUp(0);
    Frame();
    vd::TouchDown(0, {310, 190});
    EXPECT_EQ(Frame(), Lines{"TouchPosition performed (310,190)"}) << "a new touch where the last one left";
}

// Watches every action to fix the order across them. Input order decides between events, and a
// single touch drives three actions: the finger's position comes before its contact, so a contact
// handler finds FirstFingerPosition already reported, while TouchPosition follows only after it.
TEST_F(GameControlsTest, CallbacksRunInUpdateInInputOrder) {
    for (InputAction* action : asset_->actions()) {
        log_.Watch(*action);
    }
    vd::TouchDown(0, {10, 20});
    vd::PressKey("d");
    vd::PressMouseButton("leftButton");
    vd::Scroll(1);
    EXPECT_TRUE(log_.Take().empty()) << "nothing runs before Update";
    EXPECT_EQ(Frame(), (Lines{"FirstFingerPosition started (10,20)", "FirstFingerPosition performed (10,20)",
                              "FirstTouchContact started 1", "FirstTouchContact performed 1",
                              "TouchPosition performed (10,20)", "TurnCameraRight started 1",
                              "TurnCameraRight performed 1", "Action started 1", "Action performed 1",
                              "ZoomCameraMouse performed 1"}));
    // The wheel falls back to 0 by itself, while the held key, button and finger report nothing
    // new.
    EXPECT_EQ(Frame(), Lines{"ZoomCameraMouse performed 0"});
}

// A finger keeps its slot from touch to lift, whatever the others do. The camera's two-finger
// actions are bound by slot, so shifting slots would mix the fingers up.
TEST_F(GameControlsTest, TwoFingersKeepTheirSlots) {
    InputAction& second = Action("SecondTouchContact");
    vd::TouchDown(0, {100, 100});
    vd::TouchDown(1, {400, 300});
    Frame();
    EXPECT_TRUE(second.IsInProgress());
    EXPECT_EQ(Action("FirstFingerPosition").ReadValue<glm::vec2>(), glm::vec2(100, 100));
    EXPECT_EQ(Action("SecondFingerPosition").ReadValue<glm::vec2>(), glm::vec2(400, 300));

    vd::TouchUp(0);
    vd::TouchMove(1, {420, 300});
    Frame();
    EXPECT_FALSE(Action("FirstTouchContact").IsInProgress());
    EXPECT_TRUE(second.IsInProgress()) << "lifting the first finger does not move the second one to slot 0";
    EXPECT_EQ(Action("SecondFingerPosition").ReadValue<glm::vec2>(), glm::vec2(420, 300));

    // The finger's number is 2, but its slot is 0, the one freed above.
    vd::TouchDown(2, {50, 60});
    Frame();
    EXPECT_TRUE(Action("FirstTouchContact").WasPressedThisFrame()) << "a new finger takes the free slot 0";
    EXPECT_EQ(Action("FirstFingerPosition").ReadValue<glm::vec2>(), glm::vec2(50, 60));
}

TEST_F(GameControlsTest, ActionStaysHeldWhileAnyBoundControlIs) {
    InputAction& action = Action("Action");
    log_.Watch(action);
    // Two controls bound to one action go down in one frame, yet it starts once. It is cancelled
    // only when the last of them is released.
    vd::PressMouseButton("leftButton");
    vd::PressGamepadButton("buttonNorth");
    EXPECT_EQ(Frame(), (Lines{"Action started 1", "Action performed 1"}));
    vd::ReleaseMouseButton("leftButton");
    EXPECT_EQ(Frame(), Lines{});
    EXPECT_TRUE(action.IsPressed());
    vd::ReleaseGamepadButton("buttonNorth");
    EXPECT_EQ(Frame(), Lines{"Action cancelled 0"});
}

TEST_F(GameControlsTest, ALeavingGamepadReleasesWhatItHeld) {
    InputSystem& input = InputSystem::Get();
    ControlId shoulder = ControlAt("<Gamepad>/rightShoulder");
    log_.Watch(Action("TurnCameraRight"));
    // The pads are numbered directly here because two of them must hold the same control at once.
    // The numbers 7 and 8 only need to differ.
    input.SetGamepadControl(7, shoulder, 1.0f);
    input.SetGamepadControl(8, shoulder, 1.0f);
    EXPECT_EQ(Frame(), (Lines{"TurnCameraRight started 1", "TurnCameraRight performed 1"}));
    input.RemoveGamepad(7);
    EXPECT_EQ(Frame(), Lines{}) << "the other pad still holds it";
    // No button is released: removing the last pad that holds the control has to do it, or the
    // camera would keep turning.
    input.RemoveGamepad(8);
    EXPECT_EQ(Frame(), Lines{"TurnCameraRight cancelled 0"});
}

TEST_F(GameControlsTest, DpadAndTriggersDriveTheirActions) {
    vd::PressGamepadButton("dpad/left");
    // The triggers act as buttons: 0.9 is past the press point and 0.2 is short of it.
    vd::SetGamepadTrigger("rightTrigger", 0.9f);
    vd::SetGamepadTrigger("leftTrigger", 0.2f);
    Frame();
    EXPECT_TRUE(Action("RotatePlayerLeft").IsPressed());
    EXPECT_FALSE(Action("RotatePlayerRight").IsPressed());
    EXPECT_TRUE(Action("ZoomCameraUp").IsPressed());
    EXPECT_FALSE(Action("ZoomCameraDown").IsPressed()) << "below the press point";
    // The pad's directions also combine into one vector, where left alone is (-1,0).
    EXPECT_EQ(InputSystem::Get().ControlValue(ControlAt("<Gamepad>/dpad")), glm::vec2(-1, 0));
}

// Removal takes effect at once, even in the middle of a call round. On the first press "first"
// removes "second" before its turn, and "third" then removes "first", which has already run. The
// second press therefore reaches only "third".
TEST_F(GameControlsTest, AHandlerMayRemoveItselfAndOthersWhileRunning) {
    InputAction& action = Action("Action");
    Lines calls;
    // Declared ahead of the first handler, which captures it by reference; the real id is filled
    // in below, before any input arrives.
    int second = 0;
    int first = action.performed.Add([&](const InputActionContext&) {
        calls.push_back("first");
        action.performed.Remove(second);
    });
    second = action.performed.Add([&](const InputActionContext&) { calls.push_back("second"); });
    action.performed.Add([&](const InputActionContext&) {
        calls.push_back("third");
        action.performed.Remove(first);
    });
    vd::PressMouseButton("leftButton");
    Frame();
    EXPECT_EQ(calls, (Lines{"first", "third"}));
    // Release and press in one frame perform again, which gives the second round.
    vd::ReleaseMouseButton("leftButton");
    vd::PressMouseButton("leftButton");
    Frame();
    EXPECT_EQ(calls, (Lines{"first", "third", "third"}));
}

TEST_F(GameControlsTest, DisablingTheAssetFromAHandlerStopsTheRestOfTheFrame) {
    log_.Watch(Action("Action"));
    log_.Watch(Action("TurnCameraRight"));
    // Added after the log's own handler, so "started" is written down before Disable adds its
    // cancel. The action never gets to perform, and the key press queued behind the click is not
    // reported at all.
    Action("Action").started.Add([&](const InputActionContext&) { asset_->Disable(); });
    vd::PressMouseButton("leftButton");
    vd::PressKey("d");
    EXPECT_EQ(Frame(), (Lines{"Action started 1", "Action cancelled 0"}));
    EXPECT_FALSE(Action("TurnCameraRight").enabled());
}

}  // namespace
}  // namespace rn::testing
