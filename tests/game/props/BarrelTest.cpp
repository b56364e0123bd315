/*
 * Places one guard and one barrel on a small field and lets physics decide what happens between
 * them. A moving kinematic body starts the roll in one test; in the other the barrel rests within
 * reach of the guard, which must not be enough to defeat it.
 */
#include "PropsFixture.h"
#include "engine/audio/AudioSource.h"
#include "game/enemies/Barrel.h"
#include "game/enemies/EnemyController.h"
#include "game/scenes/FieldTemplate.h"
#include "game/scenes/PropTemplates.h"

namespace rn::test {
namespace {

using ::testing::Contains;

class Barrels : public PropsFixture {
protected:
    // A guard standing at `guardAt` on a field of its own, and a barrel at `barrelAt`.
    void Place(const glm::vec3& guardAt, const glm::vec3& barrelAt) {
        LevelData level;
        level.ground = {{{0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f}, 0.0f, "grass"}};
        GuardSetup setup;
        setup.position = guardAt;
        level.guards = {setup};
        guard = Instantiate(FieldTemplate(level))->GetComponentInChildren<EnemyController>();
        barrel = Instantiate(PropTemplate({PropKind::Barrel, barrelAt, 0.0f, 10.0f}))->GetComponentInChildren<Barrel>();
    }

    // Not owned: the instantiated objects hold these components, and both pointers are null until
    // Place has run.
    EnemyController* guard = nullptr;
    Barrel* barrel = nullptr;
};

TEST_F(Barrels, ABarrelPushedByTheNinjaRollsAwayIntoAGuardAndDefeatsIt) {
    Place({3.0f, 0.0f, 0.0f}, glm::vec3(0.0f));
    GameObject& ninja = MakeBody("ninja", {-6.0f, 0.0f, 0.0f});
    RunFrames(2);
    MoveTo(ninja, {-0.7f, 0.0f, 0.0f});
    // MoveTo has just run two frames, so this is the speed soon after the touch. The ninja stands
    // at x = -0.7, which makes +x the way out.
    const glm::vec3 velocity = barrel->rb->velocity();
    EXPECT_GT(velocity.x, 3.0f) << "pushed away from the ninja";
    EXPECT_NEAR(velocity.z, 0.0f, 0.01f);
    EXPECT_TRUE(barrel->audioSource->isPlaying()) << "the barrel's own hit sound";
    EXPECT_THAT(events.sounds, Contains(SoundTipe::BarrelHit).Times(1)) << "and the barrel's noise";

    RunFor(1.0f);
    EXPECT_TRUE(guard->Defeat);
    EXPECT_GT(barrel->transform().position().x, 1.0f);
}

TEST_F(Barrels, ARestingBarrelTouchingAGuardDoesNothing) {
    Place(glm::vec3(0.0f), {1.0f, 0.0f, 0.0f});  // the guard in the barrel's reach, clear of its body
    RunFor(1.0f);
    EXPECT_FALSE(guard->Defeat);
    EXPECT_LT(glm::length(barrel->rb->velocity()), 0.1f);
}

}  // namespace
}  // namespace rn::test
