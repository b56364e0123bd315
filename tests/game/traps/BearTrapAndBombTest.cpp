#include "TrapFixture.h"
#include "engine/render/ParticleSystem.h"
#include "game/frame/GlobalGameBools.h"

namespace trap_test {
namespace {

constexpr glm::vec3 kTrapSpot{0.0f, 0.0f, 3.0f};

class BearTrapAndBomb : public TrapFixture {
protected:
    Trap& TheTrap() const { return *OnField<Trap>().at(0); }
    static float JawAngle(const rn::Ref<rn::GameObject>& jaw) {
        // Angles come back in [0, 360): -60 reads as 300.
        const float z = jaw->transform().localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
};

TEST_F(BearTrapAndBomb, ABearTrapPullsTheDashingNinjaToItsCentreStopsItAndSnapsOnceIn5Hundredths) {
    MakeField({Setup(TrapKind::BearTrap, kTrapSpot)});
    Trap& trap = TheTrap();
    PlayerController& ninja = Ninja({0.0f, 0.0f, -3.0f});
    ASSERT_FALSE(ninja.hitPoints.empty());
    // The route must run from z -3 to beyond 6, or the stop at z 3 could be no more than the
    // dash's own end.
    ASSERT_GT(ninja.hitPoints.back().z, kTrapSpot.z + 3.0f);

    ninja.StartMove();
    for (int frame = 0; frame < 120 && heard.trapped == 0; ++frame) {
        RunFrames(1);
    }
    ASSERT_EQ(heard.trapped, 1);
    EXPECT_TRUE(trap.isActivated);
    EXPECT_EQ(trap.player.Get(), &ninja.gameObject());
    EXPECT_EQ(heard.Count(SoundTipe::TrapSound), 1);
    // A jaw already at -60 would fail here: the closing has to take time after the event.
    EXPECT_GT(JawAngle(trap.trap_l), -59.0f);

    RunFrames(1);
    EXPECT_LT(glm::distance(Flat(ninja.transform().position()), Flat(kTrapSpot)), 1e-3f);
    RunFrames(2);  // 0.05 s since the snap
    EXPECT_NEAR(JawAngle(trap.trap_l), -60.0f, 1e-3f);
    EXPECT_NEAR(JawAngle(trap.trap_R), 60.0f, 1e-3f);
    EXPECT_FALSE(ninja.isMoving);
    EXPECT_EQ(ninja.jumpsCount, 2);
    const glm::vec3 caught = ninja.transform().position();
    RunFor(1.0f);
    EXPECT_EQ(ninja.transform().position(), caught);

    // Stepping out and back in does nothing more: no pull, no second snap.
    const glm::vec3 edge = kTrapSpot + glm::vec3(0.3f, 0.0f, 0.0f);
    // The edge is 0.3 off the centre, so a second pull would show as a distance of 0.3 against a
    // tolerance of 0.001.
    ninja.transform().SetPosition(kTrapSpot - glm::vec3(0.0f, 0.0f, 2.0f));
    RunFrames(3);
    ninja.transform().SetPosition(edge);
    RunFrames(3);
    EXPECT_EQ(heard.trapped, 1);
    EXPECT_EQ(heard.Count(SoundTipe::TrapSound), 1);
    EXPECT_NEAR(glm::distance(Flat(ninja.transform().position()), Flat(edge)), 0.0f, 1e-3f);
}

TEST_F(BearTrapAndBomb, AKunaiBlowsABombUpWithSoundShakeAndExplosionAndTheBombIsGone) {
    MakeField({Setup(TrapKind::Bomb, kTrapSpot)});
    ThrowKunai({0.0f, 0.6f, 0.0f}, kTrapSpot + glm::vec3(0.0f, 0.6f, 0.0f));
    RunFrames(1);

    EXPECT_THAT(heard.kunaiThrown, ::testing::ElementsAre(false));
    EXPECT_EQ(heard.Count(SoundTipe::ExplSound), 1);
    EXPECT_EQ(heard.shakes, 1);
    EXPECT_TRUE(OnField<Trap>().empty());
    const std::vector<rn::GameObject*> explosions = Named("Explosion");
    ASSERT_EQ(explosions.size(), 1u);
    EXPECT_EQ(explosions[0]->transform().position(), kTrapSpot);
    EXPECT_TRUE(explosions[0]->GetComponent<rn::ParticleSystem>()->isPlaying());
    // The explosion is a passing effect.
    RunFor(2.0f);
    EXPECT_TRUE(Named("Explosion").empty());
}

TEST_F(BearTrapAndBomb, ABombSteppedOnBlowsUpWithoutHoldingTheNinja) {
    MakeField({Setup(TrapKind::Bomb, kTrapSpot)});
    rn::GameObject& ninja = StandInNinja(kTrapSpot + glm::vec3(0.0f, 0.0f, -3.0f));
    // Two frames outside make the next move an entry into the bomb's trigger rather than a start
    // inside it.
    RunFrames(2);
    const glm::vec3 edge = kTrapSpot + glm::vec3(0.3f, 0.0f, 0.0f);
    MoveTo(ninja, edge);

    EXPECT_EQ(heard.Count(SoundTipe::ExplSound), 1);
    EXPECT_EQ(heard.shakes, 1);
    EXPECT_EQ(Named("Explosion").size(), 1u);
    EXPECT_TRUE(OnField<Trap>().empty());
    EXPECT_EQ(heard.trapped, 0);
    EXPECT_EQ(ninja.transform().position(), edge);
}

TEST_F(BearTrapAndBomb, OnceTheLevelIsOverTrapsIgnoreTheNinja) {
    for (const TrapKind kind : {TrapKind::BearTrap, TrapKind::Bomb}) {
        SCOPED_TRACE(EnumName(kind));
        MakeField({Setup(kind, kTrapSpot)});
        rn::GameObject& ninja = StandInNinja(kTrapSpot + glm::vec3(0.0f, 0.0f, -3.0f));
        RunFrames(2);
        // Set once the trap has started but before the touch, so that the flag alone decides the
        // outcome.
        GlobalGameBools::gameIsOver = true;
        const glm::vec3 edge = kTrapSpot + glm::vec3(0.3f, 0.0f, 0.0f);
        MoveTo(ninja, edge);

        EXPECT_EQ(heard.trapped, 0);
        EXPECT_EQ(heard.Count(SoundTipe::TrapSound) + heard.Count(SoundTipe::ExplSound), 0);
        // TheTrap() throws on an empty field, so this also requires the bomb to be still there.
        EXPECT_FALSE(TheTrap().isActivated);
        EXPECT_EQ(ninja.transform().position(), edge);
        // The second kind needs a fresh field and zeroed counts; the last SetUp also pairs with
        // the TearDown the test framework runs after the body.
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace trap_test
