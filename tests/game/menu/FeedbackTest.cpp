/*
 * Drives the menu's and level's small reactions through virtual devices and simulated time: reward
 * icons that fly to a counter, the pointer keeper that picks the cursor and decides whether the
 * interface or the field owns the pointer, and the buttons' hover, press, shake and shine effects.
 * Each fixture builds just the scene its group needs on top of MenuFixture. The tests then move
 * the pointer or raise an event, run frames, and read the resulting state. Effects advance with
 * frames, so a check on motion or hover has to follow RunFrames or RunSeconds.
 */
#include <cmath>
#include <numbers>

#include "MenuFixture.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Cursor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/HudIcons.h"
#include "game/menu/ButtonAnimation.h"
#include "game/menu/GlobalPointerManager.h"
#include "game/menu/IconsSpownAndAnimation.h"
#include "game/menu/MenuIcons.h"
#include "game/menu/PressFeedback.h"
#include "game/frame/GameLayers.h"
#include "game/scenes/GlobalPointer.h"
#include "game/scenes/MenuShell.h"
#include "game/scenes/UiParts.h"

namespace menu_test {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace UiParts;

class RewardIcons : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        BuildRewardIcons();
        // Icons start at random distances, and a fixed seed makes them the same on each run.
        rn::Random::InitState(7);
    }
    static std::vector<rn::Transform*> Flying() {
        // Icons in flight are children of the spawner and leave it on arrival, so the child count
        // tells how many are still under way. The list is a snapshot and has to be fetched again
        // after frames have run.
        return IconsSpownAndAnimation::instance->transform().children();
    }
};

TEST_F(RewardIcons, ABurstOfFourCoinsRingsTheStartAndFliesToTheCounterWithinLessThanASecond) {
    const glm::vec2 start{600.0f, 300.0f};
    const glm::vec2 end{100.0f, 650.0f};
    EventSender::spawnIcons.Raise(IconTipe::Coin, 4, start, end);
    ASSERT_EQ(Flying().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const glm::vec2 offset = glm::vec2(Flying()[i]->position()) - start;
        const float degrees = std::atan2(offset.y, offset.x) * 180.0f / std::numbers::pi_v<float>;
        // atan2 answers between -180 and 180 degrees. Adding 360 and taking the remainder brings
        // that to 0 to 360, so the fourth icon's -90 reads as 270, which is 90 times its index 3.
        EXPECT_NEAR(std::fmod(degrees + 360.0f, 360.0f), 90.0f * static_cast<float>(i), 0.01f) << i;
        const float radius = glm::length(offset);
        EXPECT_GE(radius, 70.0f - 1e-3f);
        EXPECT_LE(radius, 99.0f + 1e-3f);
        EXPECT_NEAR(radius, std::round(radius), 1e-3f) << "a whole number of units out";
        EXPECT_EQ(Flying()[i]->gameObject().GetComponent<rn::Image>()->sprite(), HudIcons::Coin());
    }
    EXPECT_THAT(heard.sounds, ElementsAre(SoundTipe::Coins)) << "once, at launch";

    RunSeconds(0.3f);
    EXPECT_EQ(Flying().size(), 4u) << "none can have arrived before 0.35 s";
    // Brings the total to 0.3 + 0.55 = 0.85 s, still within the second the test promises.
    RunSeconds(0.55f);
    EXPECT_THAT(Flying(), IsEmpty()) << "each is gone once it reaches the counter";
    EXPECT_EQ(heard.sounds.size(), 1u);
}

TEST_F(RewardIcons, GemsFlyAsGemsAndAnEmptyBurstStillSounds) {
    EventSender::spawnIcons.Raise(IconTipe::Gem, 3, {10.0f, 10.0f}, {20.0f, 20.0f});
    ASSERT_EQ(Flying().size(), 3u);
    EXPECT_EQ(Flying()[0]->gameObject().GetComponent<rn::Image>()->sprite(), HudIcons::Gem());
    // A burst of zero adds no icon, and as no frame has run, the three gems are still there. The
    // sound belongs to the burst rather than to its icons.
    EventSender::spawnIcons.Raise(IconTipe::Coin, 0, {10.0f, 10.0f}, {20.0f, 20.0f});
    EXPECT_EQ(Flying().size(), 3u);
    EXPECT_THAT(heard.sounds, ElementsAre(SoundTipe::GemSound, SoundTipe::Coins));
}

// A level's interface: one button on the interface layer and one plain panel, for the pointer keeper.
class PointerInALevel : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        rn::SceneManager::AddScene("LevelScene", [](rn::Scene&) {
            rn::GameObject::Create("GlobalGameBools")->AddComponent<GlobalGameBools>();
            CreateGlobalPointerManager();
            rn::GameObject* root = rn::GameObject::Create("Canvas");
            rn::RequireRectTransform(*root);
            root->AddComponent<rn::Canvas>();
            PlateButton("Pause", root->transform(), Centered({-400.0f, 0.0f}, {200.0f, 200.0f}), "II", kCalm);
            Picture(Element("Plate", root->transform(), Centered({400.0f, 0.0f}, {200.0f, 200.0f})),
                    rn::Sprite{}, kShade, true);
        });
        rn::SceneManager::LoadScene("LevelScene");
        RunFrames(1);
        // Raised after a frame, when the scene's objects exist and can hear it; the next frame
        // lets them act on it.
        EventSender::levelReady.Raise();
        RunFrames(1);
    }
    static glm::ivec2 Half(const std::shared_ptr<const rn::Texture>& picture) {
        // Whole-number halves, so a picture 33 pixels wide gives 16.
        return {picture->width() / 2, picture->height() / 2};
    }
    static void ExpectCursor(const std::shared_ptr<const rn::Texture>& picture, glm::ivec2 hotSpot) {
        EXPECT_EQ(rn::Cursor::texture(), picture);
        EXPECT_EQ(rn::Cursor::hotSpot(), hotSpot);
    }
    const std::shared_ptr<const rn::Texture>& hand = MenuIcons::HandCursor();
    const std::shared_ptr<const rn::Texture>& crosshair = MenuIcons::CrosshairCursor();
};

TEST_F(PointerInALevel, OverAnInteractiveButtonTheFieldIgnoresThePointerAndTheHandShows) {
    ExpectCursor(crosshair, Half(crosshair));

    PointAt(CenterOf(*rn::GameObject::Find("Pause")));
    RunFrames(1);
    EXPECT_TRUE(GlobalGameBools::uiActive);
    EXPECT_EQ(GlobalPointerManager::instance->currentHoveredObject.Get(), rn::GameObject::Find("Pause"));
    // Over a button the hand's hot spot lies 3 pixels past the middle in y. In the menu and on
    // pause the same picture has its hot spot at 0, 0, so the hot spot is what tells the two hands
    // apart.
    ExpectCursor(hand, Half(hand) + glm::ivec2(0, 3));

    PointAt(CenterOf(*rn::GameObject::Find("Plate")));
    RunFrames(1);
    EXPECT_FALSE(GlobalGameBools::uiActive)
        << "a panel that is not on the interface layer is field to the pointer";
    ExpectCursor(crosshair, Half(crosshair));

    // The pointer crosses the button and leaves it before the next RunFrames, and no trace of the
    // hover may remain.
    PointAt(CenterOf(*rn::GameObject::Find("Pause")));
    PointAt({640.0f, 700.0f});
    RunFrames(1);
    EXPECT_FALSE(GlobalGameBools::uiActive);
    EXPECT_FALSE(GlobalPointerManager::instance->currentHoveredObject);
}

TEST_F(PointerInALevel,
       WhilePausedTheHandShowsEverywhereButOnlyButtonsAreInterfaceAndAfterwardsTheCrosshairReturns) {
    rn::GameObject& pause = *rn::GameObject::Find("Pause");
    GlobalGameBools::pause = true;
    PointAt(CenterOf(pause));
    RunFrames(1);
    EXPECT_TRUE(GlobalGameBools::uiActive) << "a click on the button is not the field's";
    ExpectCursor(hand, {0, 0});
    PointAt(CenterOf(*rn::GameObject::Find("Plate")));
    RunFrames(1);
    EXPECT_FALSE(GlobalGameBools::uiActive);
    ExpectCursor(hand, {0, 0});
    // Puts the pointer back on the button while still paused, so that the resume below starts from
    // a hovered button and has something to clear.
    PointAt(CenterOf(pause));
    RunFrames(1);

    // Resumed over the field, the pause's hand must not stay.
    GlobalGameBools::pause = false;
    PointAt({640.0f, 700.0f});
    RunFrames(1);
    ExpectCursor(crosshair, Half(crosshair));
    EXPECT_FALSE(GlobalGameBools::uiActive);

    // Resumed over a button that was hovered before the pause: it is entered again.
    PointAt(CenterOf(pause));
    GlobalGameBools::pause = true;
    RunFrames(2);
    GlobalGameBools::pause = false;
    RunFrames(1);
    EXPECT_TRUE(GlobalGameBools::uiActive);
    ExpectCursor(hand, Half(hand) + glm::ivec2(0, 3));

    // The pointer still rests on the button, but the end of the game brings the plain hand with
    // its hot spot at 0, 0, as the pause does.
    GlobalGameBools::gameIsOver = true;
    RunFrames(1);
    ExpectCursor(hand, {0, 0});
}

TEST_F(PointerInALevel, OneKeeperLivesThroughSceneLoadsAndShowsTheMenusHand) {
    const rn::Ref<GlobalPointerManager> first = GlobalPointerManager::instance;
    // The scene's builder creates a pointer keeper each time it runs, so this second load would
    // leave two if the newcomer did not give way.
    rn::SceneManager::LoadScene("LevelScene");
    RunFrames(2);
    std::vector<GlobalPointerManager*> alive;
    for (rn::Component* component : rn::World::Get().Components()) {
        if (auto* keeper = dynamic_cast<GlobalPointerManager*>(component);
            keeper && !keeper->IsBeingDestroyed()) {
            alive.push_back(keeper);
        }
    }
    EXPECT_THAT(alive, ElementsAre(first.Get()));

    // The saved record and the controller are put in place before the menu scene loads.
    SaveManager::Save(Returning());
    rn::GameObject::Create("SaveController")->AddComponent<SaveController>();
    rn::SceneManager::LoadScene("MenuScene");
    RunFrames(2);
    EXPECT_EQ(GlobalPointerManager::instance, first);
    EXPECT_TRUE(first->isInMenu);
    ExpectCursor(hand, {0, 0});
}

// Buttons of each kind of reaction on a screen canvas.
class ButtonFeedback : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        rn::GameObject* root = rn::GameObject::Create("Canvas");
        rn::RequireRectTransform(*root);
        root->AddComponent<rn::Canvas>();
        canvas = &root->transform();
    }
    ButtonAnimation& Make(const std::string& name, ButtonAnimation::Animation kind, glm::vec2 position) {
        rn::Button& button = PlateButton(name, *canvas, Centered(position, {200.0f, 120.0f}), "", kCalm);
        // Switched off while the animation is added and filled in, so that it comes to life with
        // its kind and its title already set.
        button.gameObject().SetActive(false);
        ButtonAnimation& animation = button.gameObject().AddComponent<ButtonAnimation>();
        animation.anim = kind;
        rn::Text& title = Label("Name", button.transform(), Centered({0.0f, -100.0f}, {200.0f, 50.0f}), 30.0f,
                                rn::TextAnchor::MiddleCenter);
        animation.nameBut = &title;
        button.gameObject().SetActive(true);
        return animation;
    }
    static float Height(ButtonAnimation& button) { return button.rectTransform->anchoredPosition().y; }

    rn::Transform* canvas = nullptr;
};

TEST_F(ButtonFeedback, AnUpButtonRisesRingsAndNamesItselfUnderThePointer) {
    ButtonAnimation& button = Make("Up", ButtonAnimation::Animation::Up, {0.0f, -200.0f});
    RunFrames(1);
    EXPECT_FALSE(button.nameBut->enabled());
    PointAt(CenterOf(button.gameObject()));
    RunSeconds(0.12f);
    // From -200 up by 50 in 0.12 s. The title, the colour and the bell belong to the same hover,
    // and all but the bell are undone when the pointer leaves.
    EXPECT_NEAR(Height(button), -150.0f, 1e-3f);
    EXPECT_TRUE(button.nameBut->enabled());
    EXPECT_EQ(button.buttonImage->color(), button.color.enterColor);
    EXPECT_THAT(heard.sounds, ElementsAre(SoundTipe::BellSound));

    PointAt({5.0f, 700.0f});
    RunSeconds(0.12f);
    EXPECT_NEAR(Height(button), -200.0f, 1e-3f);
    EXPECT_FALSE(button.nameBut->enabled());
    EXPECT_EQ(button.buttonImage->color(), button.color.exitColor);
}

TEST_F(ButtonFeedback, APlateSinksWhilePressedEvenWithTimeStoppedAndSpringsBackToItsHoverSize) {
    ButtonAnimation& button = Make("Scale", ButtonAnimation::Animation::Scale, {0.0f, 0.0f});
    PointAt(CenterOf(button.gameObject()));
    RunSeconds(0.12f);
    // The press has to run on unscaled time, because with the scale at 0 an effect that follows
    // game time would stand still.
    rn::Time::timeScale = 0.0f;  // as on the pause screen
    rn::VirtualDevices::PressMouseButton("leftButton");
    RunSeconds(0.1f);
    // The press multiplies the size the button has already grown to, so hover and press combine
    // instead of one replacing the other.
    EXPECT_NEAR(button.transform().localScale().x, 1.1f * PressFeedback::kPressedScale, 1e-3f);
    rn::VirtualDevices::ReleaseMouseButton("leftButton");
    RunSeconds(0.2f);
    EXPECT_NEAR(button.transform().localScale().x, 1.1f, 1e-3f) << "back to the size it grew to";

    rn::VirtualDevices::PressMouseButton("leftButton");
    RunSeconds(0.1f);
    PointAt({5.0f, 700.0f});  // dragged off while held
    // Released away from the button, so both the press and the hover have to unwind, and the
    // button ends at its own size of 1 instead of 1.1.
    rn::VirtualDevices::ReleaseMouseButton("leftButton");
    rn::Time::timeScale = 1.0f;
    RunSeconds(0.2f);
    EXPECT_NEAR(button.transform().localScale().x, 1.0f, 1e-3f);
}

TEST_F(ButtonFeedback, ScaleButtonsGrowUnderThePointerAndOnlyUpButtonsChangeColour) {
    ButtonAnimation& button = Make("Scale", ButtonAnimation::Animation::Scale, {0.0f, 0.0f});
    // Taken before the hover, so the check below compares with the button's own colour whatever
    // the plate was given.
    const glm::vec4 own = button.buttonImage->color();
    PointAt(CenterOf(button.gameObject()));
    RunSeconds(0.12f);
    EXPECT_NEAR(button.transform().localScale().x, 1.1f, 1e-4f);
    EXPECT_EQ(button.buttonImage->color(), own);
    PointAt({5.0f, 700.0f});
    RunSeconds(0.12f);
    EXPECT_NEAR(button.transform().localScale().x, 1.0f, 1e-4f);
}

TEST_F(ButtonFeedback, AShakeScaleButtonShakesEveryFiveSecondsUntilItIsFoundLocked) {
    ButtonAnimation& button = Make("Shake", ButtonAnimation::Animation::ShakeScale, {300.0f, 0.0f});
    const float rest = button.transform().localPosition().x;
    // How far it strays from its place within the next stretch of time, and whether it comes back.
    auto strays = [&](float seconds) {
        float farthest = 0.0f;
        // Counts 60 frames to a second, so 1.2 s is 72 frames. Looking after each frame catches a
        // shake that is over again by the end of the stretch.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            RunFrames(1);
            farthest = std::max(farthest, std::abs(button.transform().localPosition().x - rest));
        }
        return farthest;
    };
    EXPECT_GT(strays(1.2f), 1.0f) << "the first shake comes at once";
    EXPECT_NEAR(button.transform().localPosition().x, rest, 1e-3f);
    // The three stretches cover 0 to 1.2 s, 1.2 to 4.7 s and 4.7 to 5.7 s. The middle one must be
    // still, and the last one contains the five-second mark.
    EXPECT_LT(strays(3.5f), 1e-3f);
    EXPECT_GT(strays(1.0f), 1.0f) << "the next one five seconds after the first";

    button.button->SetInteractable(false);
    // Long enough for the next shake to fall due while the button is locked, which is when the
    // lock is noticed.
    RunSeconds(5.0f);
    button.button->SetInteractable(true);
    // Eleven seconds span two more intervals of five, so a shake that was merely postponed would
    // show up.
    EXPECT_LT(strays(11.0f), 1e-3f) << "found locked once, it never shakes again";
}

TEST_F(ButtonFeedback, TheShineTurnsBehindARotationButtonOnlyWhileAskedTo) {
    ButtonAnimation& button = Make("Offer", ButtonAnimation::Animation::Rotation, {0.0f, 0.0f});
    rn::Image& shine =
        Picture("Shine", *canvas, Centered({0.0f, 0.0f}, {300.0f, 300.0f}), MenuIcons::Shine());
    button.shineImage = &shine;
    button.vector = {0.0f, 0.0f, -360.0f};
    button.RotationAnimation(true);
    RunSeconds(0.75f);
    // The turn runs towards -360, and angles read back between 0 and 360, so -90 appears as 270.
    EXPECT_NEAR(shine.transform().localEulerAngles().z, 270.0f, 1.0f) << "a quarter turn clockwise";
    button.RotationAnimation(false);
    // Read right after the stop and compared exactly later, so even a small further turn fails.
    const float stopped = shine.transform().localEulerAngles().z;
    RunSeconds(0.5f);
    EXPECT_FALSE(shine.enabled());
    EXPECT_EQ(shine.transform().localEulerAngles().z, stopped);
}

}  // namespace
}  // namespace menu_test
