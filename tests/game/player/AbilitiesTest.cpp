/*
 * Exercises the smoke bomb and the kunai from the press of Action to the end of their effect. Each
 * test grants a scroll through a global flag, selects the ability, presses Action and checks the
 * charges, the sounds and the started and ended events. Smoke also sets the global invisible flag,
 * which several bombs share, while a thrown kunai keeps the ninja busy until its flight is over.
 * Refused uses must leave all of this untouched.
 */
#include <functional>

#include "PlayerFixture.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/LineRenderer.h"
#include "game/player/SmokeBomb.h"

namespace player_test {
namespace {

using ::testing::ElementsAre;

class Abilities : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        Arena(6.0f);
        // Set before a test creates its ninja, which starts with these numbers of charges: after
        // one use the tests expect 1 left.
        record().maxKunai = 2;
        record().maxSmokeBomb = 2;
    }
    static int SmokeBombsInScene() {
        int count = 0;
        for (const auto& object : rn::SceneManager::GetActiveScene().objects()) {
            // Adds one for each live bomb. An object already marked for destruction can still be
            // in the scene's list, so it is left out.
            count += object->GetComponent<SmokeBomb>() != nullptr && !object->IsBeingDestroyed();
        }
        return count;
    }
};

TEST_F(Abilities, ASmokeBombHidesTheNinjaAndASecondIsRefusedUntilItWalksOutOfTheSmoke) {
    GlobalGameBools::smokeAbility = true;
    PlayerController& ninja = StandingNinja({1.0f, 0.0f, 1.0f});
    Select(AbilityTipe::SmokeBomb);
    PressAction();
    EXPECT_THAT(heard.smokeBombs, ElementsAre(true));
    EXPECT_EQ(heard.attackAnims, 1);
    EXPECT_THAT(heard.sounds, ElementsAre(SoundTipe::SmokeBombSound));
    EXPECT_EQ(ninja.smokeBombCount, 1);
    EXPECT_EQ(ninja.bombPosition, ninja.transform().position());
    EXPECT_TRUE(GlobalGameBools::invisible);
    EXPECT_EQ(SmokeBombsInScene(), 1);
    EXPECT_FALSE(ninja.lineRenderer->enabled());

    // Refused because the ninja is still hidden: a charge is left, but it is not spent.
    PressAction();
    EXPECT_THAT(heard.sounds, ElementsAre(SoundTipe::SmokeBombSound, SoundTipe::ErrorSound));
    EXPECT_EQ(ninja.smokeBombCount, 1);

    // More than a unit away the ninja is seen again, while the first smoke still runs.
    ninja.transform().SetPosition(ninja.transform().position() + glm::vec3(1.1f, 0.0f, 0.0f));
    RunFrames(1);
    EXPECT_FALSE(GlobalGameBools::invisible);
    PressAction();
    EXPECT_EQ(ninja.smokeBombCount, 0);
    EXPECT_EQ(SmokeBombsInScene(), 2);
    EXPECT_TRUE(GlobalGameBools::invisible);

    // The first to run out clears it for both.
    for (int frame = 0; frame < 300 && heard.smokeBombs.size() < 3; ++frame) {
        RunFrames(1);
    }
    EXPECT_THAT(heard.smokeBombs, ElementsAre(true, true, false));
    EXPECT_FALSE(GlobalGameBools::invisible);
    EXPECT_EQ(SmokeBombsInScene(), 1);
}

TEST_F(Abilities, AnAbilityWithoutItsScrollOrItsChargesPlaysTheErrorSoundAndChangesNothing) {
    struct Case {
        const char* name;
        AbilityTipe ability;
        // Runs once the ninja stands, since it changes the counts the ninja itself holds. The
        // cases with no charges left also switch the scroll on, so that the empty count is the
        // only reason to refuse.
        std::function<void(PlayerController&)> arrange;
    };
    const std::vector<Case> cases = {
        {"smoke bomb without its scroll", AbilityTipe::SmokeBomb, [](PlayerController&) {}},
        {"no smoke bomb left", AbilityTipe::SmokeBomb,
         [](PlayerController& ninja) {
             GlobalGameBools::smokeAbility = true;
             ninja.smokeBombCount = 0;
         }},
        {"kunai without its scroll", AbilityTipe::Knife, [](PlayerController&) {}},
        {"no kunai left", AbilityTipe::Knife,
         [](PlayerController& ninja) {
             GlobalGameBools::kunaiAbility = true;
             ninja.kunaiCount = 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartOver();
        PlayerController& ninja = StandingNinja(glm::vec3(0.0f));
        c.arrange(ninja);
        Select(c.ability);
        // Read after arrange, so the comparison below holds whether the ninja has charges or none.
        const int kunai = ninja.kunaiCount;
        const int bombs = ninja.smokeBombCount;
        PressAction();
        EXPECT_THAT(heard.sounds, ElementsAre(SoundTipe::ErrorSound));
        EXPECT_TRUE(heard.smokeBombs.empty());
        EXPECT_TRUE(heard.kunaiThrown.empty());
        EXPECT_EQ(ninja.kunaiCount, kunai);
        EXPECT_EQ(ninja.smokeBombCount, bombs);
        EXPECT_FALSE(ninja.isMoving);
    }
}

TEST_F(Abilities, AThrownKunaiDefeatsTheGuardAimedAtAndTheNinjaAimsAgainWhenItIsOver) {
    GlobalGameBools::kunaiAbility = true;
    const rn::Ref<EnemyController> guard = Guard({0.0f, 0.0f, 5.0f});
    PlayerController& ninja = StandingNinja(glm::vec3(0.0f));
    Select(AbilityTipe::Knife);
    // One frame of aiming with the kunai selected, so that its target is worked out before the
    // throw.
    RunFrames(1);
    PressAction();
    EXPECT_THAT(heard.kunaiThrown, ElementsAre(true));
    EXPECT_EQ(ninja.kunaiCount, 1);
    // The ninja stands still here; isMoving also marks it as busy while the kunai flies, and
    // aiming resumes when it clears.
    EXPECT_TRUE(ninja.isMoving);
    EXPECT_FALSE(ninja.lineRenderer->enabled());
    EXPECT_THAT(heard.sounds, ElementsAre(SoundTipe::KunaiSound));
    EXPECT_EQ(heard.attackAnims, 1);

    RunFor(0.6f);
    // The guard stands 5 units ahead, so 0.6 s has to cover the whole flight and the event that
    // ends it.
    EXPECT_TRUE(Defeated(guard));
    EXPECT_THAT(heard.kunaiThrown, ElementsAre(true, false));
    EXPECT_FALSE(ninja.isMoving);
    EXPECT_TRUE(ninja.lineRenderer->enabled());
}

}  // namespace
}  // namespace player_test
