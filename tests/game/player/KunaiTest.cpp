/*
 * Throws kunai made from the game's template and checks how long a flight lasts, what it strikes
 * and how often its end is reported. Throw launches from one fixed point and hands back a checked
 * handle, then frames run until a false arrives in heard.kunaiThrown, which the fixture fills from
 * the event of that name. What the kunai meets is either a real guard or a bare sphere on the
 * enemy layer, so the guard's reaction and the traps' reactions can be told apart.
 */
#include "LogCapture.h"
#include "PlayerFixture.h"
#include "engine/physics/SphereCollider.h"
#include "game/enemies/ElectricTrap.h"
#include "game/enemies/Trap.h"
#include "game/player/Kunai.h"
#include "game/scenes/KunaiTemplate.h"

namespace player_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr glm::vec3 kThrowFrom{0.0f, 1.0f, 0.0f};

class KunaiFlight : public PlayerFixture {
protected:
    // The returned handle turns false once the kunai is destroyed, so a test can check that it is
    // gone without touching a dead object.
    rn::Ref<rn::GameObject> Throw(const glm::vec3& target) {
        rn::GameObject* kunai =
            rn::Instantiate(KunaiTemplate(), kThrowFrom, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        kunai->GetComponent<Kunai>()->MoveKunai(target);
        return kunai;
    }
    // Frames until the throw is over, or -1 when it is not over within two seconds.
    int FramesUntilLanded() {
        // Any entry in heard.kunaiThrown counts as the landing, so the list must be empty before
        // the throw; a leftover one would give 1 at once.
        for (int frame = 1; frame <= 120; ++frame) {
            RunFrames(1);
            if (!heard.kunaiThrown.empty()) {
                return frame;
            }
        }
        return -1;
    }
    // It has a collider on the enemy layer but no EnemyController, so a kunai can meet it without
    // there being a guard to defeat.
    static rn::GameObject& Target(const char* name, const glm::vec3& at) {
        rn::GameObject* object = rn::GameObject::Create(name);
        object->SetLayer(Layer::Enemy);
        object->transform().SetPosition(at);
        object->AddComponent<rn::SphereCollider>().SetRadius(0.4f);
        return *object;
    }
};

TEST_F(KunaiFlight, TakesOneOverItsSpeedInSecondsWhateverTheDistance) {
    for (float distance : {2.0f, 20.0f}) {
        SCOPED_TRACE(distance);
        // Assigning in place keeps the address of heard, so its event handlers stay registered and
        // only the recorded entries go.
        heard = Heard{};
        const glm::vec3 target = kThrowFrom + glm::vec3(0.0f, 0.0f, distance);
        rn::Ref<rn::GameObject> kunai = Throw(target);
        // The template's speed is 2: half a second.
        RunFrames(29);
        // At 60 frames a second the half second is 30 frames, so after 29 the kunai must still be
        // under way for both distances.
        EXPECT_TRUE(heard.kunaiThrown.empty());
        EXPECT_LT(kunai->transform().position().z, target.z);
        RunFrames(1);
        EXPECT_THAT(heard.kunaiThrown, ElementsAre(false));
        EXPECT_FALSE(kunai);  // gone at the end of the frame it arrived
    }
}

TEST_F(KunaiFlight, ATargetAtTheThrowPointEndsTheThrowAtOnce) {
    Throw(kThrowFrom);
    EXPECT_EQ(FramesUntilLanded(), 1);
    EXPECT_THAT(heard.kunaiThrown, ElementsAre(false));
}

TEST_F(KunaiFlight, DefeatsTheGuardItMeetsAndSetsOffTrapsEachReactionOnItsOwn) {
    struct Case {
        const char* name;
        bool guard, electricTrap, trap;
        // Guard and trap each report the end themselves, so one throw at a guard that carries a
        // Trap is heard twice.
        int throwsEnded;
    };
    const Case cases[] = {
        {"guard", true, false, false, 1},
        {"power switch", false, true, false, 1},
        {"bear trap", false, false, true, 1},
        {"guard that is also a trap", true, false, true, 2},
    };
    const glm::vec3 metAt = kThrowFrom + glm::vec3(0.0f, 0.0f, 5.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartOver();
        rn::test::LogCapture log(rn::LogLevel::Info);
        rn::Ref<EnemyController> guard;
        rn::GameObject* met = nullptr;
        if (c.guard) {
            guard = Guard({metAt.x, 0.0f, metAt.z}, "Met");
            met = &guard->gameObject();
        } else {
            met = &Target("Met", metAt);
        }
        ElectricTrap* electricTrap = c.electricTrap ? &met->AddComponent<ElectricTrap>() : nullptr;
        Trap* trap = c.trap ? &met->AddComponent<Trap>() : nullptr;
        RunFrames(1);
        // Aimed 3 units past the target at z = 5, so the kunai meets it on the way and not by
        // arriving.
        rn::Ref<rn::GameObject> kunai = Throw(kThrowFrom + glm::vec3(0.0f, 0.0f, 8.0f));

        EXPECT_GT(FramesUntilLanded(), 0);
        EXPECT_EQ(heard.kunaiThrown, std::vector<bool>(c.throwsEnded, false));
        EXPECT_FALSE(kunai);
        if (c.guard) {
            EXPECT_TRUE(Defeated(guard));
            EXPECT_THAT(log.lines, ::testing::Contains("Hit enemy: Met"));
        } else {
            EXPECT_THAT(log.lines, ::testing::Not(::testing::Contains(HasSubstr("Hit enemy"))));
        }
        if (electricTrap) {
            EXPECT_TRUE(electricTrap->isActivated);
        }
        if (trap) {
            EXPECT_TRUE(trap->isActivated);
        }
        RunFrames(60);  // nothing more comes of it
        EXPECT_EQ(heard.kunaiThrown.size(), static_cast<std::size_t>(c.throwsEnded));
    }
}

// The flight speeds up to its end, so the last steps are longer than the look ahead, and the
// kunai comes to rest on the guard's surface, where no ray starting there sees it.
TEST_F(KunaiFlight, ReachesAGuardAtTheFarEndOfItsAimThroughTheGuardsSightVolume) {
    const glm::vec3 guardAt = kThrowFrom + glm::vec3(0.0f, 0.0f, 12.0f);
    const rn::Ref<EnemyController> guard = Guard({guardAt.x, 0.0f, guardAt.z}, "Far guard");
    RunFrames(1);
    Throw(guardAt - glm::vec3(0.0f, 0.0f, 0.35f));  // where the aim ray meets its body
    FramesUntilLanded();
    EXPECT_TRUE(Defeated(guard));
    EXPECT_THAT(heard.kunaiThrown, ElementsAre(false));
}

TEST_F(KunaiFlight, AWallInFrontOfAGuardShieldsIt) {
    // The wall fills z from 4.9 to 5.1, so the throw ends on its near face, 0.6 short of the
    // guard's centre.
    Wall(kThrowFrom + glm::vec3(0.0f, 0.0f, 5.0f), {2.0f, 2.0f, 0.2f});
    const rn::Ref<EnemyController> guard = Guard({0.0f, 0.0f, 5.5f}, "Guard behind");
    RunFrames(1);
    Throw(kThrowFrom + glm::vec3(0.0f, 0.0f, 4.9f));
    FramesUntilLanded();
    EXPECT_FALSE(Defeated(guard));
    EXPECT_THAT(heard.kunaiThrown, ElementsAre(false));
}

}  // namespace
}  // namespace player_test
