// Real devices: SDL events through InputSystem::HandleEvent.
#include <SDL.h>
#include <gmock/gmock.h>

#include "InputFixture.h"

namespace rn::testing {
namespace {

using Lines = std::vector<std::string>;

using SdlEventsTest = GameControlsTest;

// Takes SDL window pixels, with y counted down from the top. The default mouse id 0 differs from
// SDL_TOUCH_MOUSEID, so the event counts as coming from a real mouse.
SDL_Event MouseMotion(Sint32 x, Sint32 y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// Each button event sits at pixel (10, 10), which the click test relies on when it reads the
// pointer position afterwards.
SDL_Event MouseButton(Uint32 type, Uint8 button, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = 10;
    event.button.y = 10;
    return event;
}

// Here x and y are fractions of the window, 0 to 1 with y down from the top, not pixels. The
// default ids make separate calls describe the same finger, so a later SDL_FINGERUP ends the touch
// an earlier SDL_FINGERDOWN began.
SDL_Event Finger(Uint32 type, float x, float y, SDL_TouchID device = 1, SDL_FingerID finger = 5) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// Only the scancode is filled in; the layout-dependent key code stays zero, so the tests identify
// keys by physical position.
SDL_Event Key(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.scancode = scancode;
    event.key.repeat = repeat;
    return event;
}

// Fills both the precise and the whole-notch field. The cast cuts off fractions, so 0.5 would
// leave wheel.y at 0.
SDL_Event Wheel(float y, Uint32 direction) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.preciseY = y;
    event.wheel.y = static_cast<Sint32>(y);
    event.wheel.direction = direction;
    return event;
}

TEST_F(SdlEventsTest, MousePositionsTurnToBottomLeftPixels) {
    InputSystem& input = InputSystem::Get();
    input.HandleEvent(MouseMotion(100, 20));
    Frame();
    // The expected point is the pixel's centre with y flipped on the 800×600 screen: 100 + 0.5 =
    // 100.5 and 600 - 20 - 0.5 = 579.5.
    EXPECT_EQ(Action("TouchPosition").ReadValue<glm::vec2>(), glm::vec2(100.5f, 579.5f));
    input.HandleEvent(MouseMotion(0, 599));
    Frame();
    EXPECT_EQ(Action("TouchPosition").ReadValue<glm::vec2>(), glm::vec2(0.5f, 0.5f)) << "bottom-left pixel";
}

TEST_F(SdlEventsTest, TouchesScaleToTheWindowFromTheBottomLeft) {
    InputSystem& input = InputSystem::Get();
    input.HandleEvent(Finger(SDL_FINGERDOWN, 0.25f, 0.75f));
    Frame();
    // Fractions scale without the half-pixel shift the mouse gets: 0.25 × 800 = 200 and (1 - 0.75)
    // × 600 = 150.
    EXPECT_EQ(Action("FirstFingerPosition").ReadValue<glm::vec2>(), glm::vec2(200, 150));
    EXPECT_EQ(Action("TouchPosition").ReadValue<glm::vec2>(), glm::vec2(200, 150));
    EXPECT_TRUE(Action("FirstTouchContact").WasPressedThisFrame());

    // The resize goes in before the finger lifts, so the lift must be scaled by the new size: 0.5
    // × 1000 = 500 and (1 - 0) × 500 = 500. With the old size it would read (400, 600).
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resized.window.data1 = 1000;
    resized.window.data2 = 500;
    input.HandleEvent(resized);
    input.HandleEvent(Finger(SDL_FINGERUP, 0.5f, 0.0f));
    Frame();
    // The lift carries its own position, and that position must still be readable once contact has
    // ended.
    EXPECT_EQ(Action("FirstFingerPosition").ReadValue<glm::vec2>(), glm::vec2(500, 500)) << "top edge";
    EXPECT_FALSE(Action("FirstTouchContact").IsPressed());
}

TEST_F(SdlEventsTest, MouseAndKeyboardDriveTheirActions) {
    InputSystem& input = InputSystem::Get();
    input.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
    input.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT));
    input.HandleEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_A));
    Frame();
    EXPECT_TRUE(Action("Action").WasPressedThisFrame());
    EXPECT_TRUE(Action("RotatePlayerMouse").IsPressed());
    EXPECT_TRUE(Action("TurnCameraLeft").IsPressed());
    // No motion event was sent, so this position can come only from the button events at (10, 10):
    // 10 + 0.5 and 600 - 10 - 0.5.
    EXPECT_EQ(Action("TouchPosition").ReadValue<glm::vec2>(), glm::vec2(10.5f, 589.5f))
        << "a click moves the pointer";
    input.HandleEvent(Key(SDL_KEYUP, SDL_SCANCODE_A));
    Frame();
    EXPECT_FALSE(Action("TurnCameraLeft").IsPressed());
}

TEST_F(SdlEventsTest, TheWheelZoomsByNotches) {
    log_.Watch(Action("ZoomCameraMouse"));
    InputSystem::Get().HandleEvent(Wheel(1, SDL_MOUSEWHEEL_NORMAL));
    EXPECT_EQ(Frame(), Lines{"ZoomCameraMouse performed 1"});
    // Takes and drops whatever is logged after the first notch, so the next comparison sees only
    // the flipped one.
    Frame();
    // The flipped event carries the same +1 as the first, and the direction field alone must turn
    // it into -1.
    InputSystem::Get().HandleEvent(Wheel(1, SDL_MOUSEWHEEL_FLIPPED));
    EXPECT_EQ(Frame(), Lines{"ZoomCameraMouse performed -1"});
}

struct IgnoredEvent {
    const char* what;
    SDL_Event event;
};

class IgnoredEventTest : public SdlEventsTest, public ::testing::WithParamInterface<IgnoredEvent> {};

// Watches the whole asset before sending the event, so a callback from any action adds a line and
// fails the comparison with an empty list.
TEST_P(IgnoredEventTest, ReachesNoAction) {
    for (InputAction* action : asset_->actions()) {
        log_.Watch(*action);
    }
    InputSystem::Get().HandleEvent(GetParam().event);
    EXPECT_EQ(Frame(), Lines{}) << GetParam().what;
}

// SDL turns touches into mouse events and the mouse into touches; the game hears each device once.
INSTANTIATE_TEST_SUITE_P(
    Events, IgnoredEventTest,
    ::testing::Values(IgnoredEvent{"click made from a touch",
                                   MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
                      IgnoredEvent{"motion made from a touch", MouseMotion(50, 50, SDL_TOUCH_MOUSEID)},
                      IgnoredEvent{"touch made from the mouse",
                                   Finger(SDL_FINGERDOWN, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)},
                      IgnoredEvent{"key repeat", Key(SDL_KEYDOWN, SDL_SCANCODE_D, 1)},
                      IgnoredEvent{"key without a path", Key(SDL_KEYDOWN, SDL_SCANCODE_F13)},
                      IgnoredEvent{"motion of a finger never down", Finger(SDL_FINGERMOTION, 0.5f, 0.5f)}),
    [](const ::testing::TestParamInfo<IgnoredEvent>& info) { return "event" + std::to_string(info.index); });

// A gamepad through SDL's own event queue: plugged in, pressed, pulled out.
class SdlGamepadTest : public SdlEventsTest {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs without the
    // controller subsystem.
    void SetUp() override {
        SdlEventsTest::SetUp();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    }

    void TearDown() override {
        InputSystem::Get().Reset();  // closes any pad while SDL is still up
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        SdlEventsTest::TearDown();
    }

    // Virtual pad changes become events only when SDL updates its joysticks, so that comes first.
    // The queue is then drained completely, device arrivals and removals included. Actions are
    // checked only after a separate Frame call.
    static void PumpIntoInput() {
        SDL_JoystickUpdate();
        SDL_PumpEvents();
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            InputSystem::Get().HandleEvent(event);
        }
    }
};

// Follows one virtual pad from attachment to removal, with the input system learning of each
// change through SDL's queue alone.
TEST_F(SdlGamepadTest, HotPluggedPadPressesActionsAndReleasesThemWhenPulled) {
    SDL_VirtualJoystickDesc pad{};
    pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    pad.naxes = SDL_CONTROLLER_AXIS_MAX;
    pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    pad.name = "Test pad";
    int index = SDL_JoystickAttachVirtualEx(&pad);
    ASSERT_GE(index, 0) << SDL_GetError();
    // The virtual setters below need an open joystick, so the test keeps its own handle, apart
    // from any the input system opens.
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
    // A virtual trigger reads (raw + 32768) / 2: all the way down is released.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
    // By the formula above, -32768 gives 0, while an untouched raw value of 0 would give 16384, a
    // trigger half pulled.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
    // Delivers the pad's arrival and its resting values, and the frame after it absorbs them
    // before the log starts watching.
    PumpIntoInput();
    Frame();

    log_.Watch(Action("Action"));
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_Y, 1);
    // The other end of the trigger's range: (32767 + 32768) / 2 rounds down to 32767, fully
    // pulled.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    // SDL's stick y is negative when pushed up, so this must read as +1 below.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32767);
    PumpIntoInput();
    // Button, trigger and stick all change before a single frame, yet Action must start and
    // perform just once.
    EXPECT_EQ(Frame(), (Lines{"Action started 1", "Action performed 1"}));
    EXPECT_TRUE(Action("ZoomCameraUp").IsPressed());
    EXPECT_FALSE(Action("ZoomCameraDown").IsPressed());
    EXPECT_EQ(InputSystem::Get().ControlValue(ControlAt("<Gamepad>/leftStick")), glm::vec2(0, 1))
        << "up is +y";

    // Nothing is let go first: button, trigger and stick are still held when the pad goes, so the
    // cancel expected below has to come from the removal itself.
    SDL_JoystickClose(joystick);
    SDL_JoystickDetachVirtual(index);
    PumpIntoInput();
    EXPECT_EQ(Frame(), Lines{"Action cancelled 0"});
    EXPECT_FALSE(Action("ZoomCameraUp").IsPressed());
}

}  // namespace
}  // namespace rn::testing
