/*
 * Plays the whole game headless while pretending to be different devices, and checks what follows
 * from that: the mobile flag, the log line, the on-screen controls, the prompt pictures and how
 * touches and clicks are understood. DeviceLayout tests call Play themselves, once for each case,
 * while OnAndroid has the first level running before each test. Finger positions are worked out
 * from the running scene, so the game must be up before a touch is aimed. The last test starts the
 * program as a process of its own.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "RunProcess.h"
#include "ScreenLayout.h"
#include "TrainingGame.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/PromptPictures.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"
#include "game/frame/InputManager.h"
#include "game/hud/PromptManager.h"
#include "game/hud/ScreenControlButton.h"
#include "game/player/PlayerController.h"

namespace training_test {
namespace {

using nlohmann::json;
using ::testing::IsEmpty;

// The platform and mobileBrowser are what the game is told; mobile and logLine are what it must
// make of them.
struct Platform {
    const char* name;
    rn::RuntimePlatform platform;
    bool mobileBrowser;
    bool mobile;
    const char* logLine;
};

// The web platform stands here twice, because it does not settle the matter alone: only
// mobileBrowser tells the phone from the desktop.
const Platform kPlatforms[] = {
    {"desktop", rn::RuntimePlatform::LinuxPlayer, false, false, "Игра запущена в Инспекторе"},
    {"android", rn::RuntimePlatform::Android, false, true,
     "Игра запущена на мобильном устройстве (Android, iOS и т.д.)"},
    {"web on a phone", rn::RuntimePlatform::WebGLPlayer, true, true,
     "Игра запущена в мобильном браузере (Android, iOS и т.д.)"},
    {"web on a desktop", rn::RuntimePlatform::WebGLPlayer, false, false, "Игра запущена в браузере на ПК"},
};

// Active or not.
int ObjectsNamed(std::string_view name) {
    int count = 0;
    // Goes through the scene's own objects, since Find passes over inactive ones. Counting them
    // also brings a duplicate to light.
    for (const auto& object : rn::SceneManager::GetActiveScene().objects()) {
        count += object->name() == name ? 1 : 0;
    }
    return count;
}

using DeviceLayout = TrainingGame;

// In the training, whose first prompt shows from the start: the picture set follows the platform too.
TEST_F(DeviceLayout, ThePlatformDecidesTheFlagTheLogLineTheControlsAndThePromptPictures) {
    for (const Platform& platform : kPlatforms) {
        SCOPED_TRACE(platform.name);
        // A failed assertion inside Play only leaves Play, so the wrapper is needed to stop the
        // test before it uses a game that did not start.
        ASSERT_NO_FATAL_FAILURE(
            Play({.platform = platform.platform, .mobileBrowser = platform.mobileBrowser}));
        game->WaitFrames(2);
        EXPECT_EQ(GlobalGameBools::isMobilePlatform, platform.mobile);
        game->Do(step::ExpectLog{platform.logLine, rn::LogLevel::Info});
        EXPECT_EQ(ObjectsNamed("MobileInputCanvas"), platform.mobile ? 1 : 0) << "made on phones only";
        const auto* first = rn::GameObject::Find("Prompt0")->GetComponent<PromptManager>();
        const auto& pictures =
            platform.mobile ? PromptPictures::ForTouch() : PromptPictures::ForMouseAndKeyboard();
        // Picture 0 belongs to Prompt0, and each picture set is in the order of the prompts.
        EXPECT_EQ(first->promptProjector->sprite().texture, pictures[0]);
        EXPECT_THAT(game->failures(), IsEmpty());
    }
}

// With a level given, Play uses a record that has finished the training, so the level starts
// without the lessons.
class OnAndroid : public TrainingGame {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Play({.level = "01.json", .platform = rn::RuntimePlatform::Android}));
        game->WaitFrames(2);
    }
};

TEST_F(OnAndroid, TheControlsAreMadeOnceHiddenWhilePausedAndGoneAtTheEnd) {
    ASSERT_TRUE(Present("MobileInputCanvas"));
    game->Click("Pause");
    EXPECT_FALSE(Present("MobileInputCanvas"));
    game->Click("Resume");
    EXPECT_TRUE(Present("MobileInputCanvas"));
    game->Do(step::Press{"<Keyboard>/escape"});
    game->Do(step::Press{"<Keyboard>/escape"});
    // Hidden controls count too, so this shows that two pauses and two resumes brought back the
    // same object and made no second one.
    EXPECT_EQ(ObjectsNamed("MobileInputCanvas"), 1);

    EventSender::gameOver.Raise(false, "Fail");
    EXPECT_FALSE(Present("MobileInputCanvas"));
    // A pause lifted after the end does not bring them back.
    game->Do(step::Press{"<Keyboard>/escape"});
    EXPECT_FALSE(Present("MobileInputCanvas"));
    EXPECT_THAT(game->failures(), IsEmpty());
}

TEST_F(OnAndroid, AFingerPointsTheSpotAndTheActionButtonDropsTheNinjaThere) {
    // Turns a point on the ground into the pixel where the current camera shows it. There may be
    // no such pixel, and then problem says why.
    const ScreenTarget spot = ProjectWorldPoint({-3.0f, 0.0f, -3.0f});
    ASSERT_TRUE(spot.point) << spot.problem;
    rn::VirtualDevices::TouchDown(0, *spot.point);
    game->WaitFrames(3);
    rn::VirtualDevices::TouchUp(0);
    game->WaitFrames(1);
    EXPECT_EQ(game->CountRaised("playerInstalled"), 0) << "a touch on the field only points";

    // The finger is now on the button, yet the ninja must land at the spot pointed at before.
    Touch("Action");
    ASSERT_TRUE(game->WaitFor("playerInstalled", std::nullopt, 1.0f));
    // Gives the drop time to finish before the position is read.
    game->Wait(1.0f);
    const glm::vec3 at = PlayerController::instance->transform().position();
    EXPECT_NEAR(at.x, -3.0f, 0.1f);
    EXPECT_NEAR(at.z, -3.0f, 0.1f);
    EXPECT_THAT(game->failures(), IsEmpty());
}

TEST_F(OnAndroid, AHeldTurnButtonTurnsTheNinjaUntilLetGoOrHidden) {
    game->Place(0.0f, -3.0f);
    ASSERT_TRUE(game->WaitFor("playerInstalled", std::nullopt, 3.0f));
    game->Wait(1.0f);
    const rn::InputAction& turnLeft = InputManager::GameControls->Playeractionmap().RotatePlayerLeft();
    const ScreenTarget button = InterfaceElementCentre("TurnLeft");
    ASSERT_TRUE(button.point) << button.problem;

    const float before = PlayerController::instance->transform().eulerAngles().y;
    rn::VirtualDevices::TouchDown(0, *button.point);
    game->WaitFrames(10);
    EXPECT_TRUE(turnLeft.IsPressed());
    // Only a difference is asked for: the angle wraps round at a full turn, so a left turn may
    // read as a larger or a smaller number.
    EXPECT_NE(PlayerController::instance->transform().eulerAngles().y, before);

    // Hidden by the pause while held: the pad lets go, or the ninja would turn on after it.
    game->Do(step::Press{"<Keyboard>/escape"});
    // The finger is still down here and is lifted only afterwards, so it is the hiding that ends
    // the press.
    EXPECT_FALSE(turnLeft.IsPressed());
    rn::VirtualDevices::TouchUp(0);
    EXPECT_THAT(game->failures(), IsEmpty());
}

// A desktop trying the phone layout clicks the controls with the mouse, whose click is "Action" too.
TEST_F(OnAndroid, AMouseClickOnAControlOtherThanTheActionDoesNotReachTheField) {
    game->Click("TurnLeft");
    // Time for a wrongly started drop to be reported before the count is read.
    game->Wait(0.5f);
    EXPECT_EQ(game->CountRaised("playerInstalled"), 0) << "no ninja dropped by clicking a turn button";
    EXPECT_FALSE(GlobalGameBools::uiActive);

    game->Place(0.0f, -3.0f);
    ASSERT_TRUE(game->WaitFor("playerInstalled", std::nullopt, 3.0f));
    game->Wait(1.0f);
    for (const char* control : {"TurnLeft", "TurnRight", "ZoomIn", "ZoomOut"}) {
        game->Click(control);
    }
    game->Wait(0.5f);
    // Counts only the events that carry true, the ones a dash raises.
    EXPECT_EQ(game->CountRaised("receiveMoveAnim", json::array({true})), 0) << "no dash";
    // The same ninja dashes at once when the right button is clicked, which shows that the zero
    // above did not come from a ninja unable to move.
    game->Click("Action");
    EXPECT_TRUE(game->WaitFor("receiveMoveAnim", json::array({true}), 1.0f)) << "the action button dashes";
    EXPECT_THAT(game->failures(), IsEmpty());
}

TEST_F(OnAndroid, TheZoomButtonsTurnTheWheelWhileHeld) {
    const rn::Camera* camera = rn::Camera::main();
    const float start = camera->fieldOfView();
    // A narrower field of view is a closer picture, so zooming in must lower the number.
    Touch("ZoomIn", 30);
    const float zoomedIn = camera->fieldOfView();
    EXPECT_LT(zoomedIn, start);
    Touch("ZoomOut", 30);
    // Measured from the zoomed-in view and not from the start, since the way back need not end
    // exactly where it began.
    EXPECT_GT(camera->fieldOfView(), zoomedIn);
}

// Whole on the screen and clear of each other, the HUD's pieces included, however the phone is held.
TEST_F(DeviceLayout, TheOnScreenControlsLeaveTheRestOfThePhoneLayoutClear) {
    // Twelve pieces, which makes 66 pairs to compare on each screen.
    const char* const pieces[] = {
        "TurnLeft", "TurnRight",    "Action",      "ZoomIn",         "ZoomOut", "AbilitySelectionPanel",
        "Pause",    "CoinsCounter", "GemsCounter", "AbilityCounter", "Combo",   "Warning"};
    for (const rn::test::ScreenCase& screen : rn::test::kScreens) {
        SCOPED_TRACE(screen.what);
        ASSERT_NO_FATAL_FAILURE(Play({.level = "01.json",
                                      .platform = rn::RuntimePlatform::Android,
                                      .screen = {screen.width, screen.height}}));
        game->Place(0.0f, -3.0f);  // the ability buttons come with the ninja
        ASSERT_TRUE(game->WaitFor("playerInstalled", std::nullopt, 3.0f));
        // Lays the canvases out now, so the rectangles read below belong to this screen and
        // include what came with the ninja.
        for (rn::Canvas* canvas : rn::Canvas::RootCanvasesInDrawOrder()) {
            canvas->LayOut();
        }
        const rn::Rect whole{0.0f, 0.0f, static_cast<float>(screen.width), static_cast<float>(screen.height)};
        for (std::size_t i = 0; i < std::size(pieces); ++i) {
            rn::GameObject* piece = rn::GameObject::Find(pieces[i]);
            ASSERT_NE(piece, nullptr) << pieces[i];
            const rn::Rect rect = piece->GetComponent<rn::RectTransform>()->WorldRect();
            EXPECT_TRUE(rn::test::Inside(rect, whole)) << pieces[i] << " leaves the screen";
            // Starting after i compares each pair once and never a piece with itself.
            for (std::size_t j = i + 1; j < std::size(pieces); ++j) {
                const rn::Rect other =
                    rn::GameObject::Find(pieces[j])->GetComponent<rn::RectTransform>()->WorldRect();
                EXPECT_FALSE(rn::test::Overlap(rect, other)) << pieces[i] << " covers " << pieces[j];
            }
        }
    }
}

// Runs the real executable, so the option travels the whole way from the command line. The data
// folder is a temporary one, which is also where the log is read from.
TEST(PlatformOption, ReachesTheGameBeforeItsScenesStart) {
    rn::test::TempFolder data;
    const auto result = rn::test::RunGame(
        {"--headless", "--frames", "150", "--platform", "web-mobile", "--data-dir", data.Path().string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string log = rn::test::ReadFile(data / "log.txt");
    // Only the beginning of the line is looked for; the platform table above has it in full.
    EXPECT_NE(log.find("Игра запущена в мобильном браузере"), std::string::npos) << log;
}

}  // namespace
}  // namespace training_test
