#include <gmock/gmock.h>

#include <vector>

#include "UiFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualDevices.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputPointers.h"

namespace rn::test {
namespace {

// The input system and the event system wired into the frame loop as the app does: input first.
class InputToUi : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        InputSystem::Get().Reset();
        InputSystem::Get().SetScreenSize(1920, 1080);
        events.SetPointerSource(&pointers);
        Engine::Get().AddSystem(InputSystem::Get());
        Engine::Get().AddSystem(events);
        Canvas& canvas = MakeCanvas();
        RectTransform& layout = MakeElement("button", canvas, {-860, -490}, {200, 100});  // lower left corner
        layout.gameObject().AddComponent<Image>();
        button = &layout.gameObject().AddComponent<Button>();
        button->onClick().AddListener([this] { ++clicks; });
    }
    void TearDown() override {
        Engine::Get().RemoveSystem(events);
        Engine::Get().RemoveSystem(InputSystem::Get());
        InputSystem::Get().Reset();
        UiFixture::TearDown();
    }

    InputPointers pointers;
    EventSystem events;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(InputToUi, MouseClickThroughTheInputSystemReachesTheButton) {
    VirtualDevices::MovePointer({100, 50});
    RunFrames(1);
    EXPECT_EQ(events.hoveredObject(kMousePointerId), &button->gameObject());
    VirtualDevices::PressMouseButton("leftButton");
    RunFrames(1);
    VirtualDevices::ReleaseMouseButton("leftButton");
    RunFrames(1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputToUi, FingerTapClicksAndTheFingerLeavesWithItsLift) {
    VirtualDevices::TouchDown(0, {120, 60});
    RunFrames(1);
    EXPECT_EQ(events.hoveredObject(0), &button->gameObject());
    VirtualDevices::TouchUp(0);
    RunFrames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(events.hoveredObject(0), nullptr);
}

// On a slow frame a quick click or tap goes down and up before the next frame reads the devices.
TEST_F(InputToUi, PressAndReleaseBetweenTwoFramesStillClick) {
    const struct {
        const char* what;
        void (*press)();
        void (*release)();
    } kQuickPresses[] = {
        {"mouse click",
         [] {
             VirtualDevices::MovePointer({100, 50});
             VirtualDevices::PressMouseButton("leftButton");
         },
         [] { VirtualDevices::ReleaseMouseButton("leftButton"); }},
        {"finger tap",
         [] {
             VirtualDevices::TouchDown(0, {120, 60});
         },
         [] { VirtualDevices::TouchUp(0); }},
    };
    for (const auto& quick : kQuickPresses) {
        SCOPED_TRACE(quick.what);
        clicks = 0;
        quick.press();
        quick.release();
        RunFrames(1);
        EXPECT_EQ(clicks, 0) << "the press is held for the frame that saw it";
        RunFrames(1);
        EXPECT_EQ(clicks, 1);
        RunFrames(2);
        EXPECT_EQ(clicks, 1) << "one press gives one click";
    }
}

TEST_F(InputToUi, MouseThatNeverMovedIsNoPointer) {
    // Its position reads as the lower left corner, right on the button.
    RunFrames(2);
    EXPECT_EQ(events.hoveredObject(kMousePointerId), nullptr);
    // Fingers are numbered by their touch slot, the first one down being 0.
    VirtualDevices::TouchDown(7, {1500, 900});
    VirtualDevices::TouchDown(3, {100, 50});
    RunFrames(1);
    EXPECT_EQ(events.hoveredObject(0), nullptr);
    EXPECT_EQ(events.hoveredObject(1), &button->gameObject());
    EXPECT_EQ(events.hoveredObject(kMousePointerId), nullptr);
}

}  // namespace
}  // namespace rn::test
