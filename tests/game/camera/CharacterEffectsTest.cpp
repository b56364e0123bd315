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

Animated MakeAnimatedNinja() {
    Animated made;
    PresentationFixture::MakeCharacter([&](rn::GameObject& ninja, rn::SkinnedMeshRenderer& look) {
        made.animator = &ninja.AddComponent<rn::Animator>();
        made.animator->SetController(NinjaMotions(look.gameObject().name()));
        made.manager = &ninja.AddComponent<AnimationManager>();
        made.manager->anim = made.animator;
    });
    return made;
}

TEST_F(Effects, TheNinjasEventsSetItsAnimatorsParameters) {
    rn::test::LogCapture warnings(rn::LogLevel::Warning);
    const Animated ninja = MakeAnimatedNinja();
    RunFrames(1);
    EXPECT_EQ(ninja.animator->currentState(), "Idle");
    EXPECT_FALSE(ninja.animator->GetBool("menu"));

    EventSender::receiveMoveAnim.Raise(true);
    EXPECT_TRUE(ninja.animator->GetBool("move"));
    RunFrames(1);
    EXPECT_EQ(ninja.animator->currentState(), "Run");
    EventSender::receiveAttackAnim.Raise();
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
    RunFrames(120);
    EXPECT_EQ(ninja.animator->currentState(), "Failed");
    EXPECT_THAT(warnings.lines, ::testing::IsEmpty());
}

TEST_F(Effects, AWinFiresTheWinTrigger) {
    const Animated ninja = MakeAnimatedNinja();
    EventSender::gameOver.Raise(true, "Mission success!");
    EXPECT_TRUE(ninja.animator->IsTriggerSet("win"));
    EXPECT_FALSE(ninja.animator->GetBool("fail"));
    RunFrames(300);
    EXPECT_EQ(ninja.animator->currentState(), "Won");
}

TEST_F(Effects, InTheMenuTheNinjaTakesItsMenuPose) {
    EnterScene("MenuScene");
    const Animated ninja = MakeAnimatedNinja();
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
    const Step steps[] = {{AbilityTipe::Knife, kunai.get()},
                          {AbilityTipe::SmokeBomb, kunai.get()},
                          {AbilityTipe::Attack, dash.get()},
                          {AbilityTipe::SmokeBomb, dash.get()}};
    for (const Step& step : steps) {
        EventSender::receiveAbility.Raise(step.ability, Sprite{"icon"});
        EXPECT_EQ(line->material().mainTexture().get(), step.pattern) << static_cast<int>(step.ability);
    }
    EXPECT_EQ(lineImage->lineMaterial.get(), &line->material());
}

TEST_F(Effects, TheAimLineTurnsRedOffTheGroundEvenBeforeAnAbilityIsChosen) {
    rn::LineRenderer* line = nullptr;
    MakeCharacter([&](rn::GameObject& ninja, rn::SkinnedMeshRenderer&) {
        line = &rn::GameObject::Create("AimLine", &ninja.transform())->AddComponent<rn::LineRenderer>();
        ninja.AddComponent<LineImage>().lineRenderer = line;
    });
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
        confetti->confettiTemplate = [&made] {
            ++made;
            return rn::GameObject::Create("Burst");
        };
    });
    for (const SoundTipe sound : {SoundTipe::WinSound, SoundTipe::PlayerFail, SoundTipe::ButtonSound,
                                  SoundTipe::PlayerEndAttack, SoundTipe::Coins}) {
        EventSender::receiveUISound.Raise(sound);
    }
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(confetti->confetti);
    EventSender::receiveUISound.Raise(SoundTipe::PlayerWin);
    EXPECT_EQ(made, 1);
    ASSERT_TRUE(confetti->confetti);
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
    EventSender::playerCamera.Raise();
    EXPECT_TRUE(camera->enabled());
    EventSender::gameOver.Raise(true, "Mission success!");
    RunFrames(10);
    EXPECT_TRUE(camera->enabled());
}

}  // namespace
}  // namespace camera_test
