/*
 * Checks tweens that move, scale and rotate a Transform, in world and in local space. The fixture
 * runs on an engine scene but advances TweenManager by hand, so tween time moves in exact steps
 * without running frames. The tests compare positions, scales and rotations halfway and at the
 * end, then cover which object a tween is filed under and what happens to it when that object, or
 * the one it moves, is killed or destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/TweenManager.h"
#include "engine/core/Tweens.h"
#include "engine/core/World.h"

namespace rn::test {
namespace {

// The angle in degrees of the turn that takes one rotation to the other.
float DegreesBetween(const glm::quat& a, const glm::quat& b) {
    // The dot product is the cosine of half the angle, so the result is doubled: 0.7071 gives 45
    // and then 90 degrees. Taking the absolute value treats q and -q as one rotation, and the cap
    // at 1 keeps rounding from giving acos a value it has no answer for.
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

class TransformTweens : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        TweenManager::Get().Reset();
    }
    void TearDown() override {
        // Tweens go first, while the transforms they refer to still exist.
        TweenManager::Get().Reset();
        EngineFixture::TearDown();
    }

    static void Advance(float seconds, int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            TweenManager::Get().Update(seconds, seconds);
        }
    }

    Transform& Make(const char* name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->transform();
    }
};

TEST_F(TransformTweens, MoveReachesTheWorldPositionUnderATurnedParent) {
    Transform& parent = Make("parent");
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    // With the parent shifted, turned and scaled, local and world coordinates differ on purpose: a
    // world end written as a local one would land elsewhere.
    parent.SetLocalScale(glm::vec3(2));
    Transform& child = Make("child", &parent);
    child.SetPosition({0, 0, 0});
    Tweens::Move(child, {0, 4, 8}, 1.0f).SetEase(Ease::Linear);
    Advance(0.5f);
    EXPECT_NEAR(glm::distance(child.position(), glm::vec3{0, 2, 4}), 0.0f, 1e-4f);
    Advance(0.5f);
    EXPECT_NEAR(glm::distance(child.position(), glm::vec3{0, 4, 8}), 0.0f, 1e-4f);
}

TEST_F(TransformTweens, OneAxisTweensLeaveTheOtherAxesToOthers) {
    Transform& t = Make("prop");
    t.SetLocalScale({1, 1, 1});
    Tweens::Move(t, Axis::Y, 3.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::LocalMove(t, Axis::Z, -2.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::Scale(t, Axis::Y, 2.0f, 1.0f).SetEase(Ease::Linear);
    for (int frame = 1; frame <= 4; ++frame) {
        // Plays the part of other code that owns X. It passes Y and Z through as the tweens left
        // them, so a tween that wrote back a whole remembered vector would undo the new X.
        t.SetLocalPosition({static_cast<float>(frame), t.localPosition().y, t.localPosition().z});
        Advance(0.25f);
    }
    // X is the last frame number, 4, while Y and Z have reached the ends of their own tweens.
    EXPECT_NEAR(glm::distance(t.localPosition(), glm::vec3{4, 3, -2}), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(t.localScale(), glm::vec3{1, 2, 1}), 0.0f, 1e-4f);
}

TEST_F(TransformTweens, LocalMoveAndScaleWorkInTheParentsFrame) {
    Transform& parent = Make("parent");
    parent.SetPosition({5, 5, 5});
    Transform& child = Make("child", &parent);
    child.SetLocalPosition({0, 0, 0});
    Tweens::LocalMove(child, {1, 2, 3}, 0.5f);
    Tweens::Scale(child, 1.5f, 0.5f);
    Advance(0.5f);
    EXPECT_NEAR(glm::distance(child.localPosition(), glm::vec3{1, 2, 3}), 0.0f, 1e-4f);
    // The parent is shifted but not turned or scaled, so world is parent plus local: 5 + 1, 5 + 2,
    // 5 + 3.
    EXPECT_NEAR(glm::distance(child.position(), glm::vec3{6, 7, 8}), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(child.localScale(), glm::vec3(1.5f)), 0.0f, 1e-4f);
}

// One turn from no rotation to an end given in Euler degrees. The halfway rotation tells the
// routes apart, since different routes can finish in the same pose.
struct TurnCase {
    const char* name;
    glm::vec3 end;
    RotateMode mode;
    bool local;
    glm::vec3 halfway;
};

class TransformTurns : public TransformTweens, public ::testing::WithParamInterface<TurnCase> {};

// From 0 to 350 the short way is -10, so halfway is -5. Beyond360 keeps the angle as given: -360
// passes -180 and 450 passes 225. The short way to -360 is no turn at all.
INSTANTIATE_TEST_SUITE_P(
    Turns, TransformTurns,
    ::testing::Values(
        TurnCase{"ShortWayRoundToMinusTen", {0, 350, 0}, RotateMode::Shortest, false, {0, -5, 0}},
        TurnCase{"FullTurnAsGiven", {0, 0, -360}, RotateMode::Beyond360, true, {0, 0, -180}},
        TurnCase{"FullTurnShortWayStaysPut", {0, 0, -360}, RotateMode::Shortest, true, {0, 0, 0}},
        TurnCase{"PastOneTurnAsGiven", {0, 450, 0}, RotateMode::Beyond360, false, {0, 225, 0}}),
    [](const auto& info) { return info.param.name; });

TEST_P(TransformTurns, FollowTheChosenWayRound) {
    const TurnCase& c = GetParam();
    Transform& t = Make("frame");
    const Tween tween =
        c.local ? Tweens::LocalRotate(t, c.end, 1.0f, c.mode) : Tweens::Rotate(t, c.end, 1.0f, c.mode);
    tween.SetEase(Ease::Linear);
    Advance(0.5f);
    EXPECT_NEAR(DegreesBetween(t.rotation(), EulerToRotation(c.halfway)), 0.0f, 0.1f);
    Advance(0.5f);
    // Compared as rotations, not as angles, so 450 degrees matches a transform that reads 90.
    EXPECT_NEAR(DegreesBetween(t.rotation(), EulerToRotation(c.end)), 0.0f, 0.1f);
}

TEST_F(TransformTweens, WorldAndLocalRotationDifferUnderATurnedParent) {
    Transform& parent = Make("parent");
    parent.SetEulerAngles({0, 90, 0});
    Transform& world = Make("world", &parent);
    Transform& local = Make("local", &parent);
    Tweens::Rotate(world, {0, 0, 30}, 0.5f);
    Tweens::LocalRotate(local, {0, 0, 30}, 0.5f);
    Advance(0.5f);
    // With the parent turned by 90 degrees, one set of angles means different poses in the two
    // spaces, so mixing up the two calls would show.
    EXPECT_NEAR(DegreesBetween(world.rotation(), EulerToRotation({0, 0, 30})), 0.0f, 0.1f);
    EXPECT_NEAR(DegreesBetween(local.localRotation(), EulerToRotation({0, 0, 30})), 0.0f, 0.1f);
}

TEST_F(TransformTweens, EndQuietlyWhenTheirObjectIsDestroyed) {
    GameObject* ninja = GameObject::Create("ninja");
    int callbacks = 0;
    const auto count = [&callbacks] { ++callbacks; };
    const Tween moving = Tweens::Move(ninja->transform(), {5, 0, 0}, 1.0f).OnUpdate(count).OnComplete(count);
    const Tween waiting = Tweens::Scale(ninja->transform(), 2.0f, 1.0f).SetDelay(5.0f).OnComplete(count);
    Advance(0.5f);
    // The one call is the moving tween's update; the other tween is still in its delay.
    ASSERT_EQ(callbacks, 1);
    Destroy(ninja);
    // Carries out the pending destruction now, since no engine frame runs here to do it.
    World::Get().FlushDestroys();
    Advance(0.5f);
    EXPECT_FALSE(moving.IsActive());
    EXPECT_FALSE(waiting.IsActive());
    // Completing a tween whose object is gone must not run its callback.
    waiting.Complete();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 0u);
}

TEST_F(TransformTweens, FiledUnderAnotherObjectTheyStillEndWithTheirOwn) {
    GameObject* button = GameObject::Create("button");
    GameObject* panel = GameObject::Create("panel");
    // SetTarget changes what Kill finds the tween by, but the button's transform is still what it
    // scales.
    const Tween grow = Tweens::Scale(button->transform(), 1.1f, 0.1f).SetTarget(*panel);
    // Finds nothing to kill, because the tween is now filed under the panel.
    Tweens::Kill(*button);
    EXPECT_TRUE(grow.IsActive());
    Destroy(button);
    World::Get().FlushDestroys();
    // The first update after the button is gone ends the tween, although the panel it is filed
    // under is still there.
    Advance(0.05f);
    EXPECT_FALSE(grow.IsActive());
    const Tween lift = Tweens::LocalMove(panel->transform(), Axis::Y, 50.0f, 0.1f).SetTarget(*panel);
    Tweens::Kill(*panel);
    EXPECT_FALSE(lift.IsActive());
}

TEST_F(TransformTweens, KillingAnObjectsTweensSparesOtherObjects) {
    GameObject* prompt = GameObject::Create("prompt");
    GameObject* other = GameObject::Create("other");
    // Endless, so it can end in this test just by being killed.
    const Tween pulse = Tweens::Scale(prompt->transform(), 1.2f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    const Tween spin = Tweens::Rotate(prompt->transform(), {0, 90, 0}, 0.5f);
    const Tween elsewhere = Tweens::Scale(other->transform(), 1.2f, 0.5f);
    Advance(0.1f);
    const glm::vec3 scaleWhenKilled = prompt->transform().localScale();
    // No tween here was given a target, so this relies on transform tweens being filed under their
    // game object by default.
    Tweens::Kill(*prompt);
    Advance(0.1f);
    EXPECT_FALSE(pulse.IsActive());
    EXPECT_FALSE(spin.IsActive());
    EXPECT_TRUE(elsewhere.IsActive());
    // The pulse stops where it was, neither going back to the old scale nor jumping to its end.
    EXPECT_EQ(prompt->transform().localScale(), scaleWhenKilled);
}

}  // namespace
}  // namespace rn::test
