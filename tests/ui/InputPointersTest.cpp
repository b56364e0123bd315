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
