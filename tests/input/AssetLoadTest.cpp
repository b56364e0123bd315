/*
 * Loads input assets from JSON and checks both outcomes. The game's own asset must yield its
 * actions and bindings in file order, and a broken one must throw an InputError whose message
 * names what is wrong and where. The broken assets come from a table, put together mostly with
 * OneActionAsset and Binding around an action called "Fire". A last test covers the spelling of
 * control paths.
 */
#include <gmock/gmock.h>

#include "InputFixture.h"
#include "engine/input/InputError.h"
#include "engine/input/VirtualDevices.h"

namespace rn::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Pins names, order and counts, so adding, removing or moving an action or binding in the game's
// asset means changing this test too.
TEST_F(InputTest, GameAssetLoadsItsActionsAndBindingsInOrder) {
    auto asset = LoadGameControls();
    EXPECT_EQ(asset->name(), "GameControls");
    ASSERT_EQ(asset->maps().size(), 1u);
    InputActionMap& map = asset->GetMap("Player action map");

    std::vector<std::string> actions;
    for (const auto& action : map.actions()) {
        actions.push_back(action->name());
    }
    EXPECT_THAT(actions, ElementsAre("TurnCameraRight", "TurnCameraLeft", "ZoomCameraMouse", "ZoomCameraUp",
                                     "ZoomCameraDown", "Action", "RotatePlayerMouse", "RotatePlayerRight",
                                     "RotatePlayerLeft", "TouchPosition", "FirstFingerPosition",
                                     "SecondFingerPosition", "SecondTouchContact", "FirstTouchContact"));

    // An ASSERT, because the lines below index up to 17, the last of the 18 bindings, and must not
    // run on a shorter list.
    ASSERT_EQ(map.bindings().size(), 18u);
    EXPECT_EQ(map.bindings()[0].path, "<Gamepad>/rightShoulder");
    EXPECT_EQ(map.bindings()[0].action, "TurnCameraRight");
    EXPECT_EQ(map.bindings()[17].path, "<Touchscreen>/touch0/press");
    EXPECT_EQ(map.bindings()[17].action, "FirstTouchContact");
    // The asset's own lists span its maps; with a single map they are as long as that map's.
    EXPECT_EQ(asset->bindings().size(), 18u);
    EXPECT_EQ(asset->actions().size(), 14u);

    InputAction& touchPosition = map.GetAction("TouchPosition");
    EXPECT_EQ(touchPosition.type(), InputActionType::PassThrough);
    EXPECT_EQ(touchPosition.valueKind(), ValueKind::Vector2);
    ASSERT_EQ(touchPosition.bindings().size(), 2u);
    EXPECT_EQ(touchPosition.bindings()[1].path, "<Mouse>/position");
    EXPECT_TRUE(map.GetAction("FirstFingerPosition").initialStateCheck());
    EXPECT_EQ(map.GetAction("ZoomCameraMouse").valueKind(), ValueKind::Float);
    // An action can be named as "map/action". Comparing addresses shows that both lookups reach
    // the same object, not an equal one.
    EXPECT_EQ(&asset->GetAction("Player action map/Action"), &map.GetAction("Action"));
    // FindAction answers a missing name with null, where GetAction throws, as the next test shows.
    EXPECT_EQ(asset->FindAction("Jump"), nullptr);
}

TEST_F(InputTest, MissingActionOrMapIsAClearError) {
    auto asset = LoadGameControls();
    // Caught by hand rather than with EXPECT_THROW because the text matters: it must quote both
    // the action and the map searched.
    try {
        asset->GetMap("Player action map").GetAction("Jump");
        FAIL() << "no error";
    } catch (const InputError& error) {
        EXPECT_THAT(error.what(), HasSubstr("\"Jump\""));
        EXPECT_THAT(error.what(), HasSubstr("\"Player action map\""));
    }
    EXPECT_THROW(asset->GetMap("UI"), InputError);
    // Here the part before the slash is what is missing, although "Action" exists in the other
    // map.
    EXPECT_THROW(asset->GetAction("UI/Action"), InputError);
}

// One asset that must not load. Each message part has to occur somewhere in the error, in any
// order, so the wording around the parts is free to change.
struct BrokenAsset {
    const char* what;
    std::string json;
    std::vector<std::string> messageParts;
};

// Puts the texts into the lists as they are, so one argument may hold several objects joined by
// commas, as the "action twice" case does. The names "Test" and "Main" are there for messages to
// quote.
std::string OneActionAsset(const std::string& action, const std::string& binding) {
    return R"({"name": "Test", "maps": [{"name": "Main", "actions": [)" + action + R"(], "bindings": [)" +
           binding + "]}]}";
}

const std::string kButton = R"({"name": "Fire", "type": "Button", "expectedControlType": "Button"})";

// Extra goes in just before the closing brace, so it must begin with its own comma, as the
// isComposite case does.
std::string Binding(const std::string& path, const std::string& extra = "") {
    return R"({"path": ")" + path + R"(", "action": "Fire")" + extra + "}";
}

class BrokenAssetTest : public InputTest, public ::testing::WithParamInterface<BrokenAsset> {};

// Passes only if loading throws an InputError: a load that succeeds reaches FAIL, and another type
// of exception is not caught here. Each missing part is reported on its own.
TEST_P(BrokenAssetTest, IsALoadErrorNamingWhatAndWhere) {
    const BrokenAsset& broken = GetParam();
    try {
        InputActionAsset::FromJson(broken.json);
        FAIL() << broken.what << " loaded";
    } catch (const InputError& error) {
        for (const std::string& part : broken.messageParts) {
            EXPECT_THAT(error.what(), HasSubstr(part)) << broken.what;
        }
    }
}

// The first case asks for the full location: asset, map and binding, where a lone binding is
// "binding 1", so messages count from 1. Later cases check just the parts that are particular to
// their fault.
INSTANTIATE_TEST_SUITE_P(
    Assets, BrokenAssetTest,
    ::testing::Values(
        BrokenAsset{"unknown control path",
                    OneActionAsset(kButton, Binding("<Gamepad>/buttonNorht")),
                    {"\"Test\"", "\"Main\"", "binding 1", "unknown control path \"<Gamepad>/buttonNorht\""}},
        BrokenAsset{"unknown device",
                    OneActionAsset(kButton, Binding("<Joystick>/trigger")),
                    {"unknown control path \"<Joystick>/trigger\""}},
        BrokenAsset{"not JSON", "{\"maps\": [", {"not valid JSON"}},
        BrokenAsset{"no maps", R"({"name": "Test"})", {"\"maps\""}},
        BrokenAsset{"binding to a missing action",
                    OneActionAsset(kButton, R"({"path": "<Keyboard>/a", "action": "Jump"})"),
                    {"binding 1", "no action \"Jump\""}},
        BrokenAsset{"unknown action type",
                    OneActionAsset(R"({"name": "Fire", "type": "Toggle"})", Binding("<Keyboard>/a")),
                    {"\"Fire\"", "unknown action type \"Toggle\""}},
        BrokenAsset{"action twice",
                    OneActionAsset(kButton + "," + kButton, Binding("<Keyboard>/a")),
                    {"\"Fire\" appears twice"}},
        BrokenAsset{"position on a button action",
                    OneActionAsset(kButton, Binding("<Mouse>/position")),
                    {"\"Fire\"", "\"<Mouse>/position\" is not a Button control"}},
        BrokenAsset{"unsupported interaction",
                    OneActionAsset(R"({"name": "Fire", "type": "Button", "interactions": "Hold"})",
                                   Binding("<Keyboard>/a")),
                    {"\"Fire\"", "\"Press\""}},
        BrokenAsset{
            "press with release behaviour",
            OneActionAsset(R"j({"name": "Fire", "type": "Button", "interactions": "Press(behavior=1)"})j",
                           Binding("<Keyboard>/a")),
            {"behavior=1"}},
        BrokenAsset{"composite",
                    OneActionAsset(kButton, Binding("<Keyboard>/a", R"(, "isComposite": true)")),
                    {"composite"}},
        BrokenAsset{"processors",
                    OneActionAsset(R"({"name": "Fire", "type": "Button", "processors": "invert"})",
                                   Binding("<Keyboard>/a")),
                    {"processors"}},
        BrokenAsset{"wrong field type",
                    OneActionAsset(R"({"name": "Fire", "type": "Value", "initialStateCheck": "yes"})",
                                   Binding("<Keyboard>/a")),
                    {"\"initialStateCheck\""}}),
    [](const ::testing::TestParamInfo<BrokenAsset>& info) {
        // GoogleTest allows only letters, digits and underscores here, so "not JSON" becomes
        // "not_JSON". The names must also be unique, so two cases must not differ in punctuation
        // alone.
        std::string name = info.param.what;
        for (char& c : name) {
            // isalnum is undefined for negative values, which a plain char may hold, hence the
            // cast.
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return name;
    });

// A binding with an empty path is no error: it stays in the list, keeps its index and simply has
// no control. The other one is written in the wrong case on purpose and must still answer to the
// "d" key.
TEST_F(InputTest, ControlPathsIgnoreCaseAndEmptyPathsBindNothing) {
    auto asset =
        InputActionAsset::FromJson(OneActionAsset(kButton, Binding("<keyboard>/D") + "," + Binding("")));
    InputAction& fire = asset->GetAction("Fire");
    ASSERT_EQ(fire.bindings().size(), 2u);
    EXPECT_FALSE(fire.bindings()[1].control.has_value());
    asset->Enable();
    VirtualDevices::PressKey("d");
    InputSystem::Get().Update();
    EXPECT_TRUE(fire.IsPressed());
}

}  // namespace
}  // namespace rn::testing
