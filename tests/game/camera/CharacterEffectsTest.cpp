/*
 * Tests the components that dress a character by raising EventSender events and reading what
 * changes on the animator, aim line, confetti, icon and end camera. MakeCharacter builds a
 * character inside a callback, where each test adds the components it needs and fills in their
 * fields, keeping raw pointers to look at later. Handlers run within Raise, so many results are
 * checked with no frame in between; animator states and the end view's framing are read after
 * RunFrames. The fixture has already entered an empty GameScene, so a test about another scene
 * must enter it before making its character.
 */
#include <gmock/gmock.h>

#include "LogCapture.h"
#include "PresentationFixture.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "game/camera/AnimationManager.h"
#include "game/camera/Confetti.h"
#include "game/camera/EndViewFraming.h"
#include "game/camera/GameOverCameraManager.h"
#include "game/camera/LineImage.h"
#include "game/camera/PlayerUI.h"
#include "game/content/CharacterMotions.h"
#include "game/frame/EventSender.h"

namespace camera_test {
namespace {

using Effects = PresentationFixture;

struct Animated {
    rn::Animator* animator = nullptr;
    AnimationManager* manager = nullptr;
};

// The callback fills `made` by reference, which works because MakeCharacter runs it before
// returning. The pointers own nothing and are good only while the character exists.
Animated MakeAnimatedNinja() {
    Animated made;
    PresentationFixture::MakeCharacter([&](rn::GameObject& ninja, rn::SkinnedMeshRenderer& look) {
        made.animator = &ninja.AddComponent<rn::Animator>();
        // The motions are built for the name of the child that carries the look, "Body" here, so
        // the name is read from the object rather than written out again.
        made.animator->SetController(NinjaMotions(look.gameObject().name()));
        made.manager = &ninja.AddComponent<AnimationManager>();
        made.manager->anim = made.animator;
    });
    return made;
}

TEST_F(Effects, TheNinjasEventsSetItsAnimatorsParameters) {
    // Captures warnings from before the character is made, so the check at the end covers its
    // creation and every event raised in the test.
    rn::test::LogCapture warnings(rn::LogLevel::Warning);
    const Animated ninja = MakeAnimatedNinja();
    RunFrames(1);
    EXPECT_EQ(ninja.animator->currentState(), "Idle");
    EXPECT_FALSE(ninja.animator->GetBool("menu"));

    EventSender::receiveMoveAnim.Raise(true);
    // The parameter changes inside Raise, but the animator moves to another state only as frames
    // run, hence the RunFrames(1) before each state is read.
    EXPECT_TRUE(ninja.animator->GetBool("move"));
    RunFrames(1);
    EXPECT_EQ(ninja.animator->currentState(), "Run");
    EventSender::receiveAttackAnim.Raise();
    // Read before the next frame, because a trigger, unlike a bool, is used up by the transition
    // it starts.
    EXPECT_TRUE(ninja.animator->IsTriggerSet("atc"));
    RunFrames(1);
    EXPECT_EQ(ninja.animator->currentState(), "Attack");
    EventSender::receiveMoveAnim.Raise(false);
    EventSender::receiveDustAnim.Raise(false);
    EXPECT_FALSE(ninja.animator->GetBool("move"));
    EXPECT_FALSE(ninja.animator->GetBool("dust"));

    ninja.manager->Shock(true);
    EXPECT_TRUE(ninja.animator->GetBool("shock"));
    RunFrames(1);
    EXPECT_EQ(ninja.animator->currentState(), "Shocked");
    ninja.manager->Shock(false);
    EventSender::gameOver.Raise(false, "Fail");
    EXPECT_TRUE(ninja.animator->GetBool("fail"));
    // Unlike the one-frame changes above, the fall into "Failed" is given 120 frames, so that
    // whatever the animator is still playing can finish first.
    RunFrames(120);
    EXPECT_EQ(ninja.animator->currentState(), "Failed");
    EXPECT_THAT(warnings.lines, ::testing::IsEmpty());
}

TEST_F(Effects, AWinFiresTheWinTrigger) {
    const Animated ninja = MakeAnimatedNinja();
    EventSender::gameOver.Raise(true, "Mission success!");
    EXPECT_TRUE(ninja.animator->IsTriggerSet("win"));
    EXPECT_FALSE(ninja.animator->GetBool("fail"));
    // A long wait on purpose: "Won" has to be a state the ninja stays in, not one it passes
    // through.
    RunFrames(300);
    EXPECT_EQ(ninja.animator->currentState(), "Won");
}

TEST_F(Effects, InTheMenuTheNinjaTakesItsMenuPose) {
    EnterScene("MenuScene");
    const Animated ninja = MakeAnimatedNinja();
    // True before any frame has run, so the menu flag is set while the character is being made.
    // That is why the scene is entered first.
    EXPECT_TRUE(ninja.animator->GetBool("menu"));
    RunFrames(1);
    EXPECT_EQ(ninja.animator->currentState(), "Menu");
}

TEST_F(Effects, TheAimLinesPatternFollowsTheAbilityAndTheSmokeBombKeepsIt) {
    rn::LineRenderer* line = nullptr;
    LineImage* lineImage = nullptr;
    auto dash = std::make_shared<rn::Texture>("dash", 4, 4);
    auto kunai = std::make_shared<rn::Texture>("kunai", 4, 4);
    MakeCharacter([&](rn::GameObject& ninja, rn::SkinnedMeshRenderer&) {
        line = &rn::GameObject::Create("AimLine", &ninja.transform())->AddComponent<rn::LineRenderer>();
        lineImage = &ninja.AddComponent<LineImage>();
        lineImage->lineRenderer = line;
        lineImage->dashTex = dash;
        lineImage->kunaiTex = kunai;
    });
    struct Step {
        AbilityTipe ability;
        const rn::Texture* pattern;
    };
    // The smoke bomb follows each of the other two abilities, so it is seen keeping both patterns:
    // kunai stays kunai, then dash stays dash. A smoke bomb with a fixed pattern of its own would
    // fail one of the two steps.
    const Step steps[] = {{AbilityTipe::Knife, kunai.get()},
                          {AbilityTipe::SmokeBomb, kunai.get()},
                          {AbilityTipe::Attack, dash.get()},
                          {AbilityTipe::SmokeBomb, dash.get()}};
    for (const Step& step : steps) {
        EventSender::receiveAbility.Raise(step.ability, Sprite{"icon"});
        EXPECT_EQ(line->material().mainTexture().get(), step.pattern) << static_cast<int>(step.ability);
    }
    // LineImage must hold the very material the renderer draws with; changes to a copy would never
    // show on the line.
    EXPECT_EQ(lineImage->lineMaterial.get(), &line->material());
}

TEST_F(Effects, TheAimLineTurnsRedOffTheGroundEvenBeforeAnAbilityIsChosen) {
    rn::LineRenderer* line = nullptr;
    MakeCharacter([&](rn::GameObject& ninja, rn::SkinnedMeshRenderer&) {
        line = &rn::GameObject::Create("AimLine", &ninja.transform())->AddComponent<rn::LineRenderer>();
        ninja.AddComponent<LineImage>().lineRenderer = line;
    });
    // No ability has been raised and both textures are null, so the colour has to depend on the
    // ground event alone. False means off the ground and gives red, true brings back white.
    EventSender::receiveGroundLoss.Raise(false);
    EXPECT_EQ(line->material().color(), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    EventSender::receiveGroundLoss.Raise(true);
    EXPECT_EQ(line->material().color(), glm::vec4(1.0f));
}

TEST_F(Effects, OnlyTheResultFanfareOfAWinThrowsConfetti) {
    Confetti* confetti = nullptr;
    int made = 0;
    MakeCharacter([&](rn::GameObject& ninja, rn::SkinnedMeshRenderer&) {
        confetti = &rn::GameObject::Create("Confetti", &ninja.transform())->AddComponent<Confetti>();
        // The template is a factory, so counting its calls tells how many bursts were thrown,
        // which the confetti handle alone could not.
        confetti->confettiTemplate = [&made] {
            ++made;
            return rn::GameObject::Create("Burst");
        };
    });
    // WinSound is in this list although it sounds like a win: only PlayerWin, raised below, may
    // throw the confetti.
    for (const SoundTipe sound : {SoundTipe::WinSound, SoundTipe::PlayerFail, SoundTipe::ButtonSound,
                                  SoundTipe::PlayerEndAttack, SoundTipe::Coins}) {
        EventSender::receiveUISound.Raise(sound);
    }
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(confetti->confetti);
    EventSender::receiveUISound.Raise(SoundTipe::PlayerWin);
    EXPECT_EQ(made, 1);
    ASSERT_TRUE(confetti->confetti);
    // The burst hangs under the Confetti object, and so moves along with the character.
    EXPECT_EQ(confetti->confetti->transform().parent(), &confetti->transform());
}

TEST_F(Effects, TheUnseenIconHidesWhileSeenAndReturnsWhenAnyGuardLosesSight) {
    rn::Image* icon = nullptr;
    MakeCharacter([&](rn::GameObject& ninja, rn::SkinnedMeshRenderer&) {
        icon = &rn::GameObject::Create("Icon", &ninja.transform())->AddComponent<rn::Image>();
        ninja.AddComponent<PlayerUI>().icon = icon;
    });
    EXPECT_TRUE(icon->enabled());
    EventSender::playerDetected.Raise(true);  // one guard sees the ninja
    EXPECT_FALSE(icon->enabled());
    EventSender::playerDetected.Raise(true);   // and another
    EventSender::playerDetected.Raise(false);  // the first loses sight; the second still sees
    // The icon follows the latest event and keeps no count of guards. After true, true, false a
    // counter would stand at one and leave the icon hidden, yet it is expected to show.
    EXPECT_TRUE(icon->enabled());
}

TEST_F(Effects, TheEndCameraWaitsForTheResultScreenAndStaysOn) {
    rn::Camera* camera = nullptr;
    MakeCharacter([&](rn::GameObject& ninja, rn::SkinnedMeshRenderer&) {
        camera = &rn::GameObject::Create("GameOverCamera", &ninja.transform())->AddComponent<rn::Camera>();
        ninja.AddComponent<GameOverCameraManager>().cam = camera;
    });
    EXPECT_FALSE(camera->enabled());
    RunFrames(10);
    EXPECT_FALSE(camera->enabled());
    // Switches the camera on within the event itself, with no frame needed. The gameOver raised
    // afterwards checks that a late result does not switch it off again.
    EventSender::playerCamera.Raise();
    EXPECT_TRUE(camera->enabled());
    EventSender::gameOver.Raise(true, "Mission success!");
    RunFrames(10);
    EXPECT_TRUE(camera->enabled());
}

TEST_F(Effects, TheEndViewTurnsTheNinjaToThePlayersSideAndLooksFromThereOnce) {
    rn::GameObject* viewerObject = rn::GameObject::Create("Main Camera");
    viewerObject->transform().SetPosition({-6.0f, 10.0f, 5.0f});
    // Besides the heading there is a 40 degree pitch, which must not tilt the offsets: the
    // positions expected below hold only for axes that stay level.
    viewerObject->transform().SetEulerAngles({40.0f, 90.0f, 0.0f});  // looking down along +x
    auto& viewer = viewerObject->AddComponent<rn::Camera>();
    rn::Camera* camera = nullptr;
    rn::GameObject* ninja = MakeCharacter([&](rn::GameObject& character, rn::SkinnedMeshRenderer&) {
        character.transform().SetPosition({5.0f, 0.0f, 5.0f});
        character.transform().SetEulerAngles({0.0f, 30.0f, 0.0f});
        rn::GameObject* object = rn::GameObject::Create("GameOverCamera", &character.transform());
        camera = &object->AddComponent<rn::Camera>();
        object->AddComponent<GameOverCameraManager>().cam = camera;
        auto& framing = object->AddComponent<EndViewFraming>();
        framing.endCamera = camera;
        framing.viewFrom = &viewer;
        framing.cameraOffset = {1.0f, 2.0f, -4.0f};
        framing.lookOffset = {1.0f, 1.0f, 0.0f};
    });
    const glm::quat standing = ninja->transform().rotation();
    RunFrames(3);
    EXPECT_EQ(ninja->transform().rotation(), standing) << "nothing moves before the end view";

    EventSender::playerCamera.Raise();
    RunFrames(1);
    auto near = [](const glm::vec3& a, const glm::vec3& b) { return glm::distance(a, b) < 1e-4f; };
    // The viewer looks along +x, so turning to face it means looking along -x, whatever the 30
    // degree heading the ninja started with.
    EXPECT_TRUE(near(ninja->transform().forward(), {-1.0f, 0.0f, 0.0f})) << "facing the player's side";
    // Across the view is -z here: one across, two up and four back towards the viewer.
    EXPECT_TRUE(near(camera->transform().position(), {1.0f, 2.0f, 4.0f}));
    // In the same axes lookOffset {1, 1, 0} from the ninja at (5, 0, 5) gives the point (5, 1, 4).
    // Seen from the camera at (1, 2, 4), that lies in the direction (4, -1, 0).
    EXPECT_TRUE(near(camera->transform().forward(), glm::normalize(glm::vec3(4.0f, -1.0f, 0.0f))));

    // With the viewer now heading along +z, framing again would put the camera at (6, 2, 1), so an
    // unchanged position shows that the view was set once.
    viewerObject->transform().SetEulerAngles({40.0f, 0.0f, 0.0f});
    RunFrames(5);
    EXPECT_TRUE(near(camera->transform().position(), {1.0f, 2.0f, 4.0f})) << "framed once";
}

}  // namespace
}  // namespace camera_test
