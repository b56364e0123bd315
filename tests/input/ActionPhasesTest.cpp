/*
 * Feeds virtual device input to an action and checks which phases it reports, in which frame and
 * with which value. A table of cases drives one parameterized test: Asset wraps a case's action
 * and paths in JSON, the asset is enabled, and each step applies its input and compares the lines
 * that Frame returns. Input waits until the next Frame, so several events in one step still arrive
 * separately and in order. The tests after the table cover polling, disabling, reading right after
 * enabling and reading a wrong type.
 */
#include <gmock/gmock.h>

#include <functional>

#include "InputFixture.h"
#include "engine/input/InputError.h"
#include "engine/input/VirtualDevices.h"

namespace rn::testing {
namespace {

namespace vd = VirtualDevices;
using Lines = std::vector<std::string>;

// One frame of a case: the input is given before the update, and a null input means that nothing
// happens. The reported lines must match exactly and in order, so an empty list demands silence.
struct FrameStep {
    std::function<void()> input;
    Lines reported;
};

// One row of the table. Every path is bound to the same action, which must be named "A" because
// Asset writes that name into the bindings.
struct PhaseCase {
    const char* what;
    std::string action;  // the JSON of action "A"
    std::vector<std::string> paths;
    std::function<void()> beforeEnable;  // input already there when the action is enabled
    std::vector<FrameStep> frames;
};

// Builds an asset with one map "M". Texts are pasted in unescaped, so a path must not contain a
// quote. The comma goes in front of every binding but the first, and no paths at all give an empty
// but valid list.
std::string Asset(const PhaseCase& c) {
    std::string bindings;
    for (const std::string& path : c.paths) {
        bindings +=
            (bindings.empty() ? "" : ",") + std::string(R"({"path": ")") + path + R"(", "action": "A"})";
    }
    return R"({"maps": [{"name": "M", "actions": [)" + c.action + R"(], "bindings": [)" + bindings + "]}]}";
}

class ActionPhaseTest : public InputTest, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(ActionPhaseTest, ReportsPhasesFrameByFrame) {
    const PhaseCase& c = GetParam();
    auto asset = InputActionAsset::FromJson(Asset(c));
    log_.Watch(asset->GetAction("A"));
    // Earlier input needs a frame of its own while the action is still disabled. Without it the
    // input would first arrive in frame 1 and count as new, and the cases about held controls
    // would test nothing.
    if (c.beforeEnable) {
        c.beforeEnable();
        Frame();
    }
    asset->Enable();
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
        if (c.frames[i].input) {
            c.frames[i].input();
        }
        EXPECT_EQ(Frame(), c.frames[i].reported) << c.what << ", frame " << i + 1;
    }
}

const std::string kButton = R"({"name": "A", "type": "Button", "expectedControlType": "Button"})";
// Differs from kButton only in its Press interaction, so the two trigger cases can be compared
// step by step.
const std::string kPress =
    R"({"name": "A", "type": "Button", "expectedControlType": "Button", "interactions": "Press"})";
const std::string kPointer = R"({"name": "A", "type": "PassThrough", "expectedControlType": "Vector2"})";
// Differs from kFingerNoCheck only in initialStateCheck, which decides whether a finger already
// down is reported after enabling.
const std::string kFinger =
    R"({"name": "A", "type": "Value", "expectedControlType": "Vector2", "initialStateCheck": true})";
const std::string kFingerNoCheck = R"({"name": "A", "type": "Value", "expectedControlType": "Vector2"})";

INSTANTIATE_TEST_SUITE_P(
    Actions, ActionPhaseTest,
    ::testing::Values(
        PhaseCase{"button on a key",
                  kButton,
                  {"<Keyboard>/d"},
                  nullptr,
                  {{[] { vd::PressKey("d"); }, {"A started 1", "A performed 1"}},
                   {nullptr, {}},
                   {[] { vd::ReleaseKey("d"); }, {"A cancelled 0"}}}},
        PhaseCase{"button pressed and released within one frame",
                  kButton,
                  {"<Mouse>/leftButton"},
                  nullptr,
                  {{[] {
                        // Both events fall between two updates, yet a click this short must still
                        // give all three phases.
                        vd::PressMouseButton("leftButton");
                        vd::ReleaseMouseButton("leftButton");
                    },
                    {"A started 1", "A performed 1", "A cancelled 0"}}}},
        PhaseCase{"button on an analog trigger starts at once, performs at the press point",
                  kButton,
                  {"<Gamepad>/leftTrigger"},
                  nullptr,
                  {{[] { vd::SetGamepadTrigger("leftTrigger", 0.25f); }, {"A started 0.25"}},
                   {[] { vd::SetGamepadTrigger("leftTrigger", 0.75f); }, {"A performed 0.75"}},
                   {[] { vd::SetGamepadTrigger("leftTrigger", 0.25f); }, {}},
                   {[] { vd::SetGamepadTrigger("leftTrigger", 0.0f); }, {"A cancelled 0"}}}},
        PhaseCase{
            "press interaction waits for the press point and ends at the release point",
            kPress,
            {"<Gamepad>/leftTrigger"},
            nullptr,
            {{[] { vd::SetGamepadTrigger("leftTrigger", 0.25f); }, {}},
             {[] { vd::SetGamepadTrigger("leftTrigger", 0.75f); }, {"A started 0.75", "A performed 0.75"}},
             {[] { vd::SetGamepadTrigger("leftTrigger", 0.5f); }, {}},
             {[] { vd::SetGamepadTrigger("leftTrigger", 0.25f); }, {"A cancelled 0.25"}}}},
        PhaseCase{"button held before enabling waits for a new press",
                  kButton,
                  {"<Keyboard>/d"},
                  [] { vd::PressKey("d"); },
                  {{nullptr, {}},
                   {[] { vd::ReleaseKey("d"); }, {}},
                   {[] { vd::PressKey("d"); }, {"A started 1", "A performed 1"}}}},
        PhaseCase{"pass-through position performs on every change",
                  kPointer,
                  {"<Mouse>/position"},
                  nullptr,
                  {{[] {
                        // A pass-through action has no start or cancel; each change only performs.
                        vd::MovePointer({10, 20});
                    },
                    {"A performed (10,20)"}},
                   {[] {
                        // Two moves before one update are not merged into the last position.
                        vd::MovePointer({30, 40});
                        vd::MovePointer({50, 60});
                    },
                    {"A performed (30,40)", "A performed (50,60)"}},
                   {[] {
                        // The pointer is already at this place, so there is no change to report.
                        vd::MovePointer({50, 60});
                    },
                    {}}}},
        PhaseCase{"pass-through axis: the wheel's value lasts one frame",
                  R"({"name": "A", "type": "PassThrough", "expectedControlType": "Axis"})",
                  {"<Mouse>/scroll/y"},
                  nullptr,
                  {{[] {
                        // Notches within a frame add up, 1 and then 2. The next frame puts the
                        // wheel back to 0 and reports that once, then stays silent.
                        vd::Scroll(1);
                        vd::Scroll(1);
                    },
                    {"A performed 1", "A performed 2"}},
                   {nullptr, {"A performed 0"}},
                   {nullptr, {}},
                   {[] { vd::Scroll(-1); }, {"A performed -1"}}}},
        PhaseCase{"value with the initial-state check reports a finger already down",
                  kFinger,
                  {"<Touchscreen>/touch0/position"},
                  [] {
                      // The finger lands before the action is enabled, so the first frame reports
                      // it without any new input.
                      vd::TouchDown(0, {5, 6});
                  },
                  {{nullptr, {"A started (5,6)", "A performed (5,6)"}},
                   {[] {
                        // The action is already started, so a move only performs. Lifting the
                        // finger afterwards reports nothing: for a position it is no return to
                        // rest.
                        vd::TouchMove(0, {7, 8});
                    },
                    {"A performed (7,8)"}},
                   {[] { vd::TouchUp(0); }, {}}}},
        PhaseCase{"value without the check waits for a change",
                  kFingerNoCheck,
                  {"<Touchscreen>/touch0/position"},
                  [] {
                      // The same finger as in the case above, but here it stays unreported until
                      // it moves.
                      vd::TouchDown(0, {5, 6});
                  },
                  {{nullptr, {}},
                   {[] {
                        vd::TouchMove(0, {7, 8});
                    },
                    {"A started (7,8)", "A performed (7,8)"}}}},
        PhaseCase{"value at rest is cancelled",
                  R"({"name": "A", "type": "Value", "expectedControlType": "Vector2"})",
                  {"<Gamepad>/leftStick"},
                  nullptr,
                  {{[] {
                        // Only x leaves its rest value, so there is one change, and it both starts
                        // and performs.
                        vd::SetGamepadStick("leftStick", {0.5f, 0});
                    },
                    {"A started (0.5,0)", "A performed (0.5,0)"}},
                   {[] {
                        vd::SetGamepadStick("leftStick", {0.5f, 1});
                    },
                    {"A performed (0.5,1)"}},  // each axis is one change: x stays, so only y's reports
                   {[] {
                        // Both axes change, x first: (0,1) is still away from rest and performs,
                        // then y makes (0,0), which cancels.
                        vd::SetGamepadStick("leftStick", {0, 0});
                    },
                    {"A performed (0,1)", "A cancelled (0,0)"}}}}),
    [](const ::testing::TestParamInfo<PhaseCase>& info) { return "case" + std::to_string(info.index); });

// Polls the action instead of listening to it. The PhaseCase only carries the action and path to
// Asset, which ignores its other fields.
TEST_F(InputTest, QueriesFollowTheLastUpdate) {
    auto asset = InputActionAsset::FromJson(Asset(PhaseCase{"", kButton, {"<Keyboard>/d"}, nullptr, {}}));
    InputAction& action = asset->GetAction("A");
    EXPECT_FALSE(action.enabled());
    asset->Enable();

    vd::PressKey("d");
    EXPECT_FALSE(action.IsPressed()) << "controls change only in Update";
    Frame();
    EXPECT_TRUE(action.IsPressed());
    EXPECT_TRUE(action.WasPressedThisFrame());
    EXPECT_TRUE(action.IsInProgress());
    EXPECT_EQ(action.phase(), InputActionPhase::Performed);
    EXPECT_FLOAT_EQ(action.ReadValue<float>(), 1.0f);

    // A frame without input: the key is still held, but the press belongs to the frame before.
    Frame();
    EXPECT_TRUE(action.IsPressed());
    EXPECT_FALSE(action.WasPressedThisFrame());

    // Three changes in one frame leave the key up, so the action is idle again, but the release
    // must still be seen. An enabled idle action is Waiting, not Disabled.
    vd::ReleaseKey("d");
    vd::PressKey("d");
    vd::ReleaseKey("d");
    Frame();
    EXPECT_FALSE(action.IsPressed());
    EXPECT_TRUE(action.WasReleasedThisFrame());
    EXPECT_FALSE(action.IsInProgress());
    EXPECT_EQ(action.phase(), InputActionPhase::Waiting);
}

TEST_F(InputTest, DisablingAnActionInProgressCancelsIt) {
    auto asset = InputActionAsset::FromJson(Asset(PhaseCase{"", kButton, {"<Keyboard>/d"}, nullptr, {}}));
    InputAction& action = asset->GetAction("A");
    log_.Watch(action);
    asset->Enable();
    vd::PressKey("d");
    Frame();
    log_.Take();

    // The cancel comes from within Disable, so the line is there without another Frame.
    asset->Disable();
    EXPECT_EQ(log_.Take(), Lines{"A cancelled 0"});
    EXPECT_EQ(action.phase(), InputActionPhase::Disabled);
    EXPECT_FALSE(action.IsPressed());
    vd::ReleaseKey("d");
    vd::PressKey("d");
    EXPECT_EQ(Frame(), Lines{}) << "a disabled action hears nothing";
}

// The value can be read straight after Enable, before any further frame, while the callbacks for
// it come with the next one, as the table shows.
TEST_F(InputTest, InitialStateCheckGivesTheValueAsSoonAsEnabled) {
    auto asset = InputActionAsset::FromJson(
        Asset(PhaseCase{"", kFinger, {"<Touchscreen>/touch0/position"}, nullptr, {}}));
    vd::TouchDown(0, {40, 30});
    Frame();
    asset->Enable();
    EXPECT_EQ(asset->GetAction("A").ReadValue<glm::vec2>(), glm::vec2(40, 30));
}

// A position is a Vector2 and is not converted to a float. The action is never enabled here, so
// the check on the type does not depend on that.
TEST_F(InputTest, ReadingTheWrongKindOfValueThrows) {
    auto asset =
        InputActionAsset::FromJson(Asset(PhaseCase{"", kPointer, {"<Mouse>/position"}, nullptr, {}}));
    InputAction& pointer = asset->GetAction("A");
    EXPECT_THROW(pointer.ReadValue<float>(), InputError);
    EXPECT_NO_THROW(pointer.ReadValue<glm::vec2>());
}

}  // namespace
}  // namespace rn::testing
