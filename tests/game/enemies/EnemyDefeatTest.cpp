/*
 * Defeats guards, by calling EnemyDefeat directly or by moving a trigger volume into the body, and
 * checks what follows: the events sent, broken pieces or a body left lying, and a spirit that
 * rises and goes. The fixture's listeners gather the events, so an expected list holds everything
 * since the test began or StartOver last ran, including the `true` a guard sends when it starts.
 * What the call does at once is checked before the next frame, the removal of the guard after one.
 */
#include "GuardFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/EnemyDieSound.h"
#include "game/player/AttackManager.h"

namespace rn::test {
namespace {

using ::testing::ElementsAre;

class EnemyDefeat : public GuardFixture {
protected:
    // Looks the broken guard up by name on each call. With none in the world the list is empty, so
    // a guard that was not knocked apart needs no separate check.
    static std::vector<Rigidbody*> BrokenPieces() {
        GameObject* broken = GameObject::Find("BrokenGuard");
        return broken ? broken->GetComponentsInChildren<Rigidbody>() : std::vector<Rigidbody*>{};
    }
};

TEST_F(EnemyDefeat, GuardsCountThemselvesInWhenTheyStart) {
    MakeField({Standing({-4.0f, 0.0f, 0.0f}), Standing({4.0f, 0.0f, 0.0f})});
    EXPECT_THAT(events.enemyInits, ElementsAre(true, true));
}

TEST_F(EnemyDefeat, MeleeKnocksTheGuardApartAlongTheBlowAndOtherCausesLeaveItLying) {
    const struct {
        AbilityTipe ability;
        glm::vec3 blow;
        bool removed;
        bool dies;  // plays its death
    } cases[] = {
        {AbilityTipe::Attack, {0.0f, 0.0f, 2.0f}, true, false},
        {AbilityTipe::Attack, {0.0f, 0.0f, 0.0f}, true, false},
        {AbilityTipe::Knife, {0.0f, 0.0f, 0.0f}, false, true},
        {AbilityTipe::SmokeBomb, {0.0f, 0.0f, 0.0f}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ability));
        StartOver();
        WarningSignal& guard = MakeGuard(Standing());
        // Taken before the defeat, because the plain reference to the guard must not be used once
        // its object is gone; the Ref then tests false.
        const Ref<GameObject> guardObject(&guard.gameObject());
        EnemyController& controller = Controller(guard);
        controller.EnemyDefeat(c.blow, 6.0f, c.ability);

        EXPECT_TRUE(controller.Defeat);
        EXPECT_THAT(events.enemyInits, ElementsAre(true, false));
        EXPECT_EQ(events.shakes, 1);
        ASSERT_NE(GameObject::Find("Spirit"), nullptr);
        const std::vector<Rigidbody*> pieces = BrokenPieces();
        EXPECT_EQ(!pieces.empty(), c.removed);
        for (Rigidbody* piece : pieces) {
            // Only the direction of the blow counts, not its length: {0, 0, 2} with force 6 gives
            // pieces moving at {0, 0, 6}. A zero blow has no direction, and its pieces must start
            // at rest.
            EXPECT_NEAR(
                glm::distance(piece->velocity(),
                              c.blow == glm::vec3(0.0f) ? glm::vec3(0.0f) : glm::vec3(0.0f, 0.0f, 6.0f)),
                0.0f, 1e-3f);
        }
        // A guard that is removed tells the hub the ninja is no longer detected, even though none
        // was ever placed here; one left lying says nothing.
        EXPECT_EQ(events.detections, c.removed ? std::vector<bool>{false} : std::vector<bool>{});
        EXPECT_EQ(controller.animationManager->animator->IsTriggerSet("die"), c.dies);
        Run(1);
        EXPECT_EQ(!guardObject, c.removed);
    }
}

// The ninja's melee volume, as the dash carries it: its trigger passes through the sight (no hit)
// and strikes the body.
TEST_F(EnemyDefeat, TheMeleeVolumeKnocksTheGuardApartAwayFromTheNinja) {
    WarningSignal& guard = MakeGuard(Standing());
    // Copied, since the guard is destroyed before the pieces are measured against this spot.
    const glm::vec3 at = guard.transform().position();
    const Ref<GameObject> guardObject(&guard.gameObject());
    GameObject* blade = GameObject::Create("AttackVolume");
    // The volume is 0.9 wide, so its near face is 2.8 - 0.45 = 2.35 from the guard's axis: inside
    // the sight radius of 3, short of the body.
    blade->transform().SetPosition(at + glm::vec3(-2.8f, 0.0f, 0.0f));
    blade->AddComponent<Rigidbody>().SetKinematic(true);
    auto& volume = blade->AddComponent<BoxCollider>();
    volume.SetSize({0.9f, 1.0f, 0.9f});
    volume.SetCenter({0.0f, 1.0f, 0.0f});
    volume.SetTrigger(true);
    blade->AddComponent<AttackManager>().force = 20.0f;
    Run(4);
    ASSERT_TRUE(guardObject) << "inside the sight, not yet at the body";

    // Now the near face is 0.7 - 0.45 = 0.25 from the axis, which is within the body.
    blade->transform().SetPosition(at + glm::vec3(-0.7f, 0.0f, 0.0f));
    ASSERT_GT(RunUntil([&] { return !guardObject; }, 16), 0);
    const std::vector<Rigidbody*> pieces = BrokenPieces();
    ASSERT_FALSE(pieces.empty());
    RunFor(0.25f);
    for (const Rigidbody* piece : pieces) {
        EXPECT_GT(piece->transform().position().x, at.x + 0.5f);
    }
    EXPECT_THAT(events.enemyInits, ElementsAre(true, false));
}

TEST_F(EnemyDefeat, ASecondDefeatIsIgnored) {
    WarningSignal& guard = MakeGuard(Standing());
    EnemyController& controller = Controller(guard);
    controller.EnemyDefeat({}, 0.0f, AbilityTipe::Knife);
    // An Attack on its own would break the guard and shake the camera again, so the unchanged
    // counts and the kept Knife show that the whole second call is dropped.
    controller.EnemyDefeat({0.0f, 0.0f, 1.0f}, 6.0f, AbilityTipe::Attack);
    Run(1);
    EXPECT_THAT(events.enemyInits, ElementsAre(true, false));
    EXPECT_EQ(events.shakes, 1);
    EXPECT_EQ(controller.abilityTipe, AbilityTipe::Knife);
    EXPECT_TRUE(BrokenPieces().empty());
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("enemy").size(), 1u) << "the first defeat left it lying";
}

TEST_F(EnemyDefeat, ADefeatedGuardNeitherMovesNorHearsNorSees) {
    GuardSetup setup = Standing();
    setup.behaviour = static_cast<int>(WarningSignal::EmenyTipe::Patrol);
    WarningSignal& guard = MakeGuard(setup);
    // Lets the patrol get under way, so that the defeat has a moving guard to stop.
    Run(10);
    Controller(guard).EnemyDefeat({}, 0.0f, AbilityTipe::Knife);
    Run(1);
    EXPECT_FALSE(guard.enabled());
    EXPECT_TRUE(guard.agent->isStopped);
    RunFor(0.5f);  // brakes to a stand
    const glm::vec3 where = guard.transform().position();

    // Both stimuli would rouse a live guard: the noise is 2 away with a blind distance of 10, and
    // the ninja stands 1 ahead, inside the sight radius of 3.
    EventSender::receivePosition.Raise(where + glm::vec3(2.0f, 0.0f, 0.0f), 10.0f);
    PlaceNinja(where + glm::vec3(0.0f, 0.0f, 1.0f));
    RunFor(1.0f);
    EXPECT_LT(glm::distance(guard.transform().position(), where), 0.05f);
    EXPECT_EQ(guard.currentTipe, WarningSignal::EmenyTipe::Patrol);
    EXPECT_EQ(Meter(guard), 0.0f);
    EXPECT_TRUE(events.detections.empty());
}

TEST_F(EnemyDefeat, TheSpiritRisesFadesWithTheDeathSoundAndIsGoneAfterTwoSeconds) {
    WarningSignal& guard = MakeGuard(Standing());
    Controller(guard).EnemyDefeat({}, 0.0f, AbilityTipe::Knife);
    GameObject* spirit = GameObject::Find("Spirit");
    ASSERT_NE(spirit, nullptr);
    // The spirit's own pointers, `soul` and `coins` among them, are no longer valid at the end, so
    // only this Ref is asked then.
    const Ref<GameObject> spiritRef(spirit);
    EnemyDieSound& dieSound = *spirit->GetComponent<EnemyDieSound>();
    Transform& soul = dieSound.soulTransform->transform();
    Run(1);
    EXPECT_TRUE(dieSound.sfxAudio->isPlaying());
    EXPECT_EQ(dieSound.sfxAudio->volume(), 0.15f);
    // Coins pop out of the guard as its spirit leaves and are spent before it is gone.
    const auto* coins = spirit->GetComponentInChildren<ParticleSystem>();
    ASSERT_NE(coins, nullptr);
    EXPECT_GT(coins->particleCount(), 0u);
    RunFor(1.0f);
    EXPECT_GT(soul.position().y, 1.5f);
    EXPECT_GT(soul.localScale().y, 1.2f);
    const float halfway = soul.gameObject().GetComponent<SpriteRenderer>()->color().w;
    EXPECT_GT(halfway, 0.1f);
    EXPECT_LT(halfway, 0.8f);
    // 1 + 64 + 58 frames make about 1.92 s, just before the end; the 13 frames after that pass two
    // seconds.
    RunFor(0.9f);
    EXPECT_NEAR(soul.position().y, 5.0f, 0.05f);
    EXPECT_EQ(coins->particleCount(), 0u);
    RunFor(0.2f);
    EXPECT_FALSE(spiritRef);
}

}  // namespace
}  // namespace rn::test
