/*
 * Moves a trigger volume carrying an AttackManager onto guards and checks who is struck and what
 * is announced for each strike. Most of the work is done by a hand-placed striker, which starts
 * far from the guards and is set down on them by StrikeAt; the last test lets a real ninja dash
 * along its route instead. Guards are held as checked handles because a strike may remove them,
 * and the events gathered in heard show how many strikes were made.
 */
#include <functional>

#include "PlayerFixture.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/AttackManager.h"

namespace player_test {
namespace {

// A bare melee volume on a kinematic body, moved by hand onto the guards.
class Melee : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        rn::GameObject* striker = rn::GameObject::Create("Striker");
        // Ten units away from where the tests put their guards, so nothing is touched before
        // StrikeAt.
        striker->transform().SetPosition({0.0f, 0.0f, -10.0f});
        striker->AddComponent<rn::Rigidbody>().SetKinematic(true);
        auto& volume = striker->AddComponent<rn::BoxCollider>();
        volume.SetSize({1.0f, 2.0f, 1.0f});
        volume.SetCenter({0.0f, 1.0f, 0.0f});
        volume.SetTrigger(true);
        striker->AddComponent<AttackManager>().force = 20.0f;
        this->striker = striker;
    }
    void StrikeAt(const glm::vec3& where) {
        striker->transform().SetPosition(where);
        RunFrames(2);
    }
    rn::GameObject* striker = nullptr;
};

TEST_F(Melee, TwoGuardsEnteringTogetherAreBothStruckEachWithItsOwnSoundsAndAnimation) {
    // The volume reaches 0.5 to each side and the guards stand at 0.6, so it is their bodies that
    // overlap it, both in the same move.
    const rn::Ref<EnemyController> left = Guard({-0.6f, 0.0f, 0.0f}, "Left");
    const rn::Ref<EnemyController> right = Guard({0.6f, 0.0f, 0.0f}, "Right");
    RunFrames(1);
    StrikeAt(glm::vec3(0.0f));
    EXPECT_TRUE(Defeated(left));
    EXPECT_TRUE(Defeated(right));
    EXPECT_THAT(heard.enemyInits, ::testing::ElementsAre(true, true, false, false));
    EXPECT_EQ(heard.attackAnims, 2);
    EXPECT_THAT(heard.sounds, ::testing::ElementsAre(SoundTipe::SwordSound, SoundTipe::PlayerEndAttack,
                                                     SoundTipe::SwordSound, SoundTipe::PlayerEndAttack));
}

TEST_F(Melee, StrikesNoOneWhenTheLevelIsOverNorAGuardAlreadyDownNorAnythingButAGuard) {
    struct Case {
        const char* name;
        std::function<void(EnemyController&)> arrange;
    };
    const std::vector<Case> cases = {
        {"level over", [](EnemyController&) { GlobalGameBools::gameIsOver = true; }},
        {"guard already defeated", [](EnemyController& guard) { guard.Defeat = true; }},
        {"not tagged as a guard", [](EnemyController& guard) { guard.gameObject().SetTag("Untagged"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartOver();
        const rn::Ref<EnemyController> guard = Guard(glm::vec3(0.0f));
        RunFrames(1);
        c.arrange(*guard);
        // One case sets Defeat beforehand, so the check is that the strike leaves the flag
        // unchanged, not that it is false.
        const bool defeatedBefore = guard->Defeat;
        StrikeAt(glm::vec3(0.0f));
        // A struck guard may be destroyed, so the handle is checked before it is dereferenced.
        ASSERT_TRUE(guard);
        EXPECT_EQ(guard->Defeat, defeatedBefore);
        EXPECT_EQ(heard.attackAnims, 0);
        EXPECT_TRUE(heard.sounds.empty());
    }
}

TEST_F(Melee, TheNinjaStrikesTheGuardsOnItsDash) {
    Arena(6.0f);
    // With no reflections allowed the route is one straight leg, and 40 units is ample for the 11
    // from x = -5 to the wall at 6.
    record().maxReflections = 0;
    record().maxLength = 40.0f;
    const rn::Ref<EnemyController> guard = Guard({0.2f, 0.0f, 3.0f});
    PlayerController& ninja = StandingNinja({-6.0f + 1.0f, 0.0f, 3.0f}, 90.0f);  // facing +x, along the guard
    ASSERT_EQ(ninja.hitPoints.size(), 1u);
    EXPECT_FALSE(Defeated(guard));  // the route runs past the guard to the wall behind it
    PressAction();
    RunFor(2.0f);
    EXPECT_TRUE(Defeated(guard));
    EXPECT_EQ(heard.attackAnims, 1);
    EXPECT_EQ(heard.Count(SoundTipe::SwordSound), 1);
}

}  // namespace
}  // namespace player_test
