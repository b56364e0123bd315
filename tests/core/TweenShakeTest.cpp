/*
 * Checks the position shakes made by Tweens::ShakePosition. The fixture puts a transform at a
 * known rest point, and Record advances TweenManager by hand and returns the offset from rest
 * after each update. Some tests choose a step that lands on the kicks and check their size,
 * direction and fading; others repeat, overlap, complete or kill shakes and look at the path or at
 * where the transform ends up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TweenManager.h"
#include "engine/core/Tweens.h"

namespace rn::test {
namespace {

class Shakes : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The manager is shared between tests, so tweens left in it would be advanced by Record
        // too.
        TweenManager::Get().Reset();
        camera = &GameObject::Create("camera")->transform();
        camera->SetLocalPosition(kRest);
    }
    void TearDown() override {
        TweenManager::Get().Reset();
        EngineFixture::TearDown();
    }

    // The offset from rest after each of `steps` updates of `seconds`.
    std::vector<glm::vec3> Record(float seconds, int steps) const {
        std::vector<glm::vec3> offsets;
        for (int i = 0; i < steps; ++i) {
            TweenManager::Get().Update(seconds, seconds);
            offsets.push_back(camera->localPosition() - kRest);
        }
        return offsets;
    }

    // Adding and taking back an offset may leave a rounding error, nothing more.
    void ExpectAtRest() const { EXPECT_NEAR(glm::distance(camera->localPosition(), kRest), 0.0f, 1e-5f); }

    // Away from the origin, so a shake that wrote its offset as an absolute position would be
    // noticed.
    static constexpr glm::vec3 kRest{1, 2, 3};
    Transform* camera = nullptr;
};

TEST_F(Shakes, KickBackAndForthAlongTheirOnlyAxisFadingOutAndComeToRest) {
    // Ten kicks in one second; with no randomness they alternate exactly. Sampled at every point.
    Tweens::ShakePosition(*camera, 1.0f, {5, 0, 0}, 10, 0.0f, true);
    const std::vector<glm::vec3> offsets = Record(1.0f / 11.0f, 11);
    // The direction of the first kick is left open; the later ones are judged against it.
    const float firstSign = offsets[0].x > 0.0f ? 1.0f : -1.0f;
    for (int kick = 1; kick <= 10; ++kick) {
        SCOPED_TRACE(kick);
        const float sign = kick % 2 == 1 ? firstSign : -firstSign;
        // Strength falls in even steps: kick 1 reaches 5 * 10 / 10 = 5, kick 10 reaches 5 * 1 / 10
        // = 0.5.
        EXPECT_NEAR(offsets[kick - 1].x, sign * 5.0f * static_cast<float>(11 - kick) / 10.0f, 1e-3f);
        EXPECT_EQ(offsets[kick - 1].y, 0.0f);
        EXPECT_EQ(offsets[kick - 1].z, 0.0f);
    }
    ExpectAtRest();
}

TEST_F(Shakes, WithoutFadeEveryKickIsFullStrength) {
    // Three kicks in half a second: four segments of 0.125 s.
    Tweens::ShakePosition(*camera, 0.5f, {0, 0, 2}, 6, 0.0f, false);
    const std::vector<glm::vec3> offsets = Record(0.125f, 4);
    for (int kick = 0; kick < 3; ++kick) {
        EXPECT_NEAR(std::abs(offsets[kick].z), 2.0f, 1e-4f);
    }
    EXPECT_NEAR(offsets[0].z, -offsets[1].z, 1e-4f);
    EXPECT_NEAR(offsets[1].z, -offsets[2].z, 1e-4f);
}

TEST_F(Shakes, TurnByNoMoreThanTheRandomnessFromOppositeAndStayWithinStrength) {
    Random::InitState(5);
    Tweens::ShakePosition(*camera, 2.0f, glm::vec3(0.5f), 10, 30.0f, false);
    // Twenty kicks and the way back: 21 segments of 2/21 s.
    const std::vector<glm::vec3> offsets = Record(2.0f / 21.0f, 21);
    // Stops at index 19, the last kick. Index 20 is back at rest, where there is no direction left
    // to normalize.
    for (int kick = 1; kick < 20; ++kick) {
        SCOPED_TRACE(kick);
        EXPECT_NEAR(glm::length(offsets[kick]), 0.5f, 1e-4f);
        const float cosine = glm::dot(glm::normalize(offsets[kick]), glm::normalize(offsets[kick - 1]));
        // Exactly opposite is 180 degrees. A turn of up to 30 leaves at least 150 between
        // neighbours, so the cosine is at most about -0.866.
        EXPECT_LE(cosine, std::cos(glm::radians(150.0f)) + 1e-4f);
    }
    ExpectAtRest();
}

TEST_F(Shakes, ASeedRepeatsThePath) {
    const auto shake = [this](std::uint32_t seed) {
        camera->SetLocalPosition(kRest);
        Random::InitState(seed);
        Tweens::ShakePosition(*camera, 0.3f, glm::vec3(0.5f), 10, 90.0f, true);
        // 20 steps of 0.02 s make 0.4 s, so the path covers the whole 0.3 s shake and a little of
        // the rest after it.
        return Record(0.02f, 20);
    };
    const std::vector<glm::vec3> first = shake(1);
    EXPECT_EQ(shake(1), first);
    EXPECT_NE(shake(2), first);
}

TEST_F(Shakes, OverlappingShakesStillComeToRestWhereTheyStarted) {
    Tweens::ShakePosition(*camera, 0.3f, glm::vec3(0.5f), 10, 90.0f, true);
    Record(0.05f, 2);
    Tweens::ShakePosition(*camera, 0.3f, glm::vec3(0.5f), 10, 90.0f, true);
    Record(0.05f, 2);
    Tweens::ShakePosition(*camera, 0.3f, glm::vec3(0.5f), 10, 90.0f, true).SetLoops(2, LoopType::Yoyo);
    // One second outlasts what is left of the earlier shakes and both 0.3 s loops of the last.
    Record(0.05f, 20);
    EXPECT_EQ(TweenManager::Get().ActiveCount(), 0u);
    ExpectAtRest();
}

TEST_F(Shakes, CompleteReturnsToRestAndKillLeavesTheOffset) {
    const Tween completed = Tweens::ShakePosition(*camera, 1.0f, {1, 0, 0}, 10, 0.0f, true);
    // 0.05 s is about halfway through the first segment of 1/11 s, so the camera is away from rest
    // when the tween is stopped.
    Record(0.05f, 1);
    completed.Complete();
    ExpectAtRest();
    const Tween killed = Tweens::ShakePosition(*camera, 1.0f, {1, 0, 0}, 10, 0.0f, true);
    const glm::vec3 offset = Record(0.05f, 1).back();
    killed.Kill();
    Record(0.05f, 1);
    EXPECT_NEAR(glm::distance(camera->localPosition() - kRest, offset), 0.0f, 1e-6f);
    EXPECT_NE(offset, glm::vec3(0.0f));
}

}  // namespace
}  // namespace rn::test
