/*
 * Drives an Animator on a character with one bone and checks which state it plays and where that
 * puts the bone. Controller() builds the states in order of importance, SetUp() attaches them to
 * "Guy", and the tests then set parameters, run frames and read currentState() and Height(). The
 * state is chosen as a frame runs, so a test has to run at least one after changing a parameter.
 * AnimatorStates covers the choice of state; AnimatorPoses covers blending, waves, bone lookup and
 * faulty controllers, often with a controller changed before it is handed over.
 */
#include <gmock/gmock.h>

#include <memory>

#include "EngineFixture.h"
#include "LogCapture.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace rn::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Not the origin, so a pose that replaced the bone's position instead of adding to it would show
// up as a wrong height.
constexpr glm::vec3 kRest{0.0f, 1.0f, 0.0f};

// The height is an offset from the bone's rest pose, and the scale of one leaves its size alone.
// With the linear ease, half the blend time gives half the height.
Motion Raise(float height, float blendTime = 0.0f) {
    Motion motion;
    motion.bones = {{"Body", {0.0f, height, 0.0f}, glm::vec3(0.0f), glm::vec3(1.0f), {}}};
    motion.blendTime = blendTime;
    motion.blendEase = Ease::Linear;
    return motion;
}

// Most important first: shocked, hit (a short trigger state), won (a trigger state for good),
// running, idle.
std::shared_ptr<AnimatorController> Controller() {
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {{"shock", AnimatorParameterType::Bool},
                              {"hit", AnimatorParameterType::Trigger},
                              {"win", AnimatorParameterType::Trigger},
                              {"run", AnimatorParameterType::Bool}};
    // Each state has its own height, so Height() tells them apart. The empty parameter of "Idle"
    // lets it play whenever nothing above it may. Tests change states by index (0 Shocked, 1 Hit,
    // 3 Running, 4 Idle), so a new or moved state has to be followed there.
    controller->states = {{"Shocked", "shock", 0.0f, Raise(5.0f)},
                          {"Hit", "hit", 0.5f, Raise(4.0f)},
                          {"Won", "win", 0.0f, Raise(3.0f)},
                          {"Running", "run", 0.0f, Raise(2.0f)},
                          {"Idle", "", 0.0f, Raise(0.0f)}};
    return controller;
}

class AnimatorStates : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* character = GameObject::Create("Guy");
        // The name has to match the one in Raise(), since motions find their bones by name among
        // the children.
        body_ = &GameObject::Create("Body", &character->transform())->transform();
        body_->SetLocalPosition(kRest);
        animator_ = &character->AddComponent<Animator>();
        animator_->SetController(Controller());
    }

    // Height above the rest position, so it compares directly with the number given to Raise().
    float Height() const { return body_->localPosition().y - kRest.y; }

    Transform* body_ = nullptr;
    Animator* animator_ = nullptr;
};

TEST_F(AnimatorStates, TheFirstStateThatMayPlayWins) {
    RunFrames(1);
    EXPECT_EQ(animator_->currentState(), "Idle");
    animator_->SetBool("run", true);
    RunFrames(1);
    EXPECT_EQ(animator_->currentState(), "Running");
    EXPECT_NEAR(Height(), 2.0f, 1e-5f);
    // "run" stays true underneath: clearing "shock" brings Running back without setting it again.
    animator_->SetBool("shock", true);
    RunFrames(1);
    EXPECT_EQ(animator_->currentState(), "Shocked");
    animator_->SetBool("shock", false);
    RunFrames(1);
    EXPECT_EQ(animator_->currentState(), "Running");
    EXPECT_TRUE(animator_->GetBool("run"));
}

TEST_F(AnimatorStates, ATriggerHoldsItsStateForItsHoldTimeThenGivesWay) {
    animator_->SetBool("run", true);
    animator_->SetTrigger("hit");
    // Steps of 0.125 s are exact in binary, so the hold time ends on a definite frame. The first
    // frame takes the trigger and enters Hit; the fifth comes 4 * 0.125 = 0.5 s later and lets
    // Running through.
    RunFrames(1, 0.125f);
    EXPECT_EQ(animator_->currentState(), "Hit");
    EXPECT_FALSE(animator_->IsTriggerSet("hit"));
    RunFrames(3, 0.125f);
    EXPECT_EQ(animator_->currentState(), "Hit");
    RunFrames(1, 0.125f);
    EXPECT_EQ(animator_->currentState(), "Running");
}

TEST_F(AnimatorStates, FiringAgainStartsTheHoldOver) {
    animator_->SetTrigger("hit");
    RunFrames(4, 0.125f);
    // Fired after four frames, when the first hold would end on the fifth. That fifth frame takes
    // the new trigger instead, so Hit lasts through the eighth and gives way on the ninth.
    animator_->SetTrigger("hit");
    RunFrames(4, 0.125f);
    EXPECT_EQ(animator_->currentState(), "Hit");
    RunFrames(1, 0.125f);
    EXPECT_EQ(animator_->currentState(), "Idle");
}

TEST_F(AnimatorStates, ATriggerWithoutHoldTimePlaysForGood) {
    animator_->SetTrigger("win");
    RunFrames(1);
    animator_->SetBool("run", true);
    // Ten seconds at the default step. Won stands above Running in the list, so a hold time of
    // zero means it never gives way to it.
    RunFrames(600);
    EXPECT_EQ(animator_->currentState(), "Won");
}

TEST_F(AnimatorStates, ATriggerWaitsWhileAMoreImportantStatePlays) {
    animator_->SetBool("shock", true);
    animator_->SetTrigger("win");
    RunFrames(30);
    EXPECT_EQ(animator_->currentState(), "Shocked");
    // A trigger is used up when its state starts, not when it is set, so it survives the 30 frames
    // under Shocked.
    EXPECT_TRUE(animator_->IsTriggerSet("win"));
    animator_->SetBool("shock", false);
    RunFrames(1);
    EXPECT_EQ(animator_->currentState(), "Won");
    EXPECT_FALSE(animator_->IsTriggerSet("win"));
}

TEST_F(AnimatorStates, UnknownOrMistypedParametersWarnOnceAndChangeNothing) {
    LogCapture warnings(LogLevel::Warning);
    animator_->SetBool("jump", true);
    // The repeated name adds no second line to the three expected below.
    animator_->SetBool("jump", true);
    EXPECT_FALSE(animator_->GetBool("jump"));
    // "hit" exists but is a trigger, and "run" is a bool: the kind has to match as well as the
    // name, or the call leaves the parameter alone.
    animator_->SetBool("hit", true);
    animator_->SetTrigger("run");
    RunFrames(1);
    EXPECT_EQ(animator_->currentState(), "Idle");
    EXPECT_FALSE(animator_->GetBool("run"));
    EXPECT_THAT(warnings.lines, ElementsAre("Animator on \"Guy\": no bool parameter \"jump\"",
                                            "Animator on \"Guy\": no bool parameter \"hit\"",
                                            "Animator on \"Guy\": no trigger parameter \"run\""));
}

class AnimatorPoses : public AnimatorStates {};

TEST_F(AnimatorPoses, BlendsFromThePoseItWasInOverTheBlendTime) {
    auto controller = std::make_shared<AnimatorController>(*Controller());
    controller->states[3].motion = Raise(2.0f, 0.4f);  // running blends in over 0.4 s
    animator_->SetController(controller);
    animator_->SetBool("run", true);
    // 0.2 s of the 0.4 s blend is half way from rest to 2, so 1. Two more frames complete it, and
    // the ten after that must not overshoot.
    RunFrames(2, 0.1f);
    EXPECT_NEAR(Height(), 1.0f, 1e-5f);
    RunFrames(2, 0.1f);
    EXPECT_NEAR(Height(), 2.0f, 1e-5f);
    RunFrames(10, 0.1f);
    EXPECT_NEAR(Height(), 2.0f, 1e-5f);
    EXPECT_NEAR(body_->localPosition().x, 0.0f, 1e-6f);
}

TEST_F(AnimatorPoses, BonesAStateDoesNotNameReturnExactlyToRest) {
    auto controller = Controller();
    controller->states[4].motion.bones.clear();
    controller->states[4].motion.blendTime = 0.2f;
    // Scale and rotation are changed before any frame has run, so these values, not the defaults,
    // are the rest pose to return to.
    body_->SetLocalScale({2.0f, 2.0f, 2.0f});
    body_->SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
    const glm::quat restRotation = body_->localRotation();
    animator_->SetController(controller);
    animator_->SetBool("shock", true);
    RunFrames(3);
    animator_->SetBool("shock", false);
    // Half a second, well past the 0.2 s blend. Position and scale are then compared exactly, so a
    // blend that merely comes close would fail.
    RunFrames(30);
    EXPECT_EQ(animator_->currentState(), "Idle");
    EXPECT_EQ(body_->localPosition(), kRest);
    EXPECT_EQ(body_->localScale(), glm::vec3(2.0f));
    // A quaternion and its negative are the same rotation, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(body_->localRotation(), restRotation)), 1.0f, 1e-6f);
}

TEST_F(AnimatorPoses, WavesFollowScaledTimeSoAPauseFreezesThem) {
    auto controller = Controller();
    controller->states[4].motion.bones[0].waves = {
        {MotionChannel::Position, WaveShape::Sine, {0.0f, 1.0f, 0.0f}, 1.0f, 0.0f}};
    animator_->SetController(controller);
    RunFrames(1, 0.125f);
    // One cycle a second: 0.125 s is an eighth of a cycle, about 0.707.
    EXPECT_NEAR(Height(), std::sin(glm::two_pi<float>() * 0.125f), 1e-5f);
    const float before = Height();
    Time::timeScale = 0.0f;
    RunFrames(10, 0.05f);
    EXPECT_EQ(Height(), before);
    Time::timeScale = 1.0f;
    // The wave goes on to 0.25 s, its top. Had the ten paused frames counted, it would stand at
    // 0.75 s and give -1.
    RunFrames(1, 0.125f);
    EXPECT_NEAR(Height(), 1.0f, 1e-5f);
}

TEST_F(AnimatorPoses, ANewControllerPutsTheBonesBackFirst) {
    animator_->SetBool("shock", true);
    RunFrames(1);
    ASSERT_NEAR(Height(), 5.0f, 1e-5f);
    animator_->SetController(Controller());
    // Checked before the next frame: SetController() itself restores the bone, and no state is
    // current until a frame picks one.
    EXPECT_EQ(body_->localPosition(), kRest);
    EXPECT_EQ(animator_->currentState(), "");
    RunFrames(1);
    EXPECT_NEAR(Height(), 0.0f, 1e-5f);
}

TEST_F(AnimatorPoses, BonesAreFoundAtAnyDepthAndMissingOnesAreNamed) {
    GameObject* hips = GameObject::Create("Hips", body_);
    GameObject* head = GameObject::Create("Head", &hips->transform());
    auto controller = Controller();
    controller->states[0].motion.bones = {{"Head", {0.0f, 0.5f, 0.0f}, glm::vec3(0.0f), glm::vec3(1.0f), {}},
                                          {"Tail", {0.0f, 0.5f, 0.0f}, glm::vec3(0.0f), glm::vec3(1.0f), {}}};
    LogCapture warnings(LogLevel::Warning);
    animator_->SetController(controller);
    animator_->SetBool("shock", true);
    // Two frames, yet one warning is expected: the missing bone is not named again each frame, and
    // it does not keep "Head" from moving.
    RunFrames(2);
    EXPECT_NEAR(head->transform().localPosition().y, 0.5f, 1e-5f);
    EXPECT_THAT(warnings.lines, ElementsAre("Animator on \"Guy\": no child \"Tail\" to move"));
}

TEST_F(AnimatorPoses, ControllerProblemsAreLoggedAndSuchStatesNeverPlay) {
    auto controller = Controller();
    controller->states[0].parameter = "zap";
    controller->states[1].motion.blendTime = -1.0f;
    LogCapture errors;
    animator_->SetController(controller);
    animator_->SetBool("zap", true);
    RunFrames(1);
    // Setting "zap" cannot start Shocked, because the controller has no such parameter; the sound
    // states go on working, so Idle plays.
    EXPECT_EQ(animator_->currentState(), "Idle");
    ASSERT_EQ(errors.lines.size(), 2u);
    EXPECT_THAT(errors.lines[0], HasSubstr("state \"Shocked\" plays on \"zap\", which is not a parameter"));
    EXPECT_THAT(errors.lines[1], HasSubstr("state \"Hit\" has a negative blend time"));
}

}  // namespace
}  // namespace rn::test
