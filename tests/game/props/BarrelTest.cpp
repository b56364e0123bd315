#include "PropsFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/enemies/Barrel.h"
#include "game/enemies/EnemyController.h"
#include "game/scenes/PropTemplates.h"

namespace rn::test {
namespace {

class Barrels : public PropsFixture {
protected:
    void SetUp() override {
        PropsFixture::SetUp();
        barrel =
            Instantiate(PropTemplate({3, glm::vec3(0.0f), 0.0f, 10.0f}))->GetComponentInChildren<Barrel>();
    }

    static EnemyController& Guard(const glm::vec3& position) {
        GameObject* guard = GameObject::Create("Guard");
        guard->SetTag(Tag::Enemy);
        guard->SetLayer(Layer::Enemy);
        guard->transform().SetPosition(position);
        auto& body = guard->AddComponent<CapsuleCollider>();
        body.SetRadius(0.35f);
        body.SetHeight(1.8f);
        body.SetCenter({0.0f, 0.9f, 0.0f});
        return guard->AddComponent<EnemyController>();
    }

    Barrel* barrel = nullptr;
};

TEST_F(Barrels, ABarrelPushedByTheNinjaRollsAwayIntoAGuardAndDefeatsIt) {
    EnemyController& guard = Guard({3.0f, 0.0f, 0.0f});
    GameObject& ninja = MakeBody("ninja", {-6.0f, 0.0f, 0.0f});
    RunFrames(2);
    MoveTo(ninja, {-0.7f, 0.0f, 0.0f});
    const glm::vec3 velocity = barrel->rb->velocity();
    EXPECT_GT(velocity.x, 3.0f) << "pushed away from the ninja";
    EXPECT_NEAR(velocity.z, 0.0f, 0.01f);
    EXPECT_TRUE(barrel->audioSource->isPlaying()) << "the barrel's own hit sound";
    EXPECT_EQ(events.sounds.size(), 1u) << "and the barrel's noise";

    RunFor(1.0f);
    EXPECT_TRUE(guard.Defeat);
    EXPECT_GT(barrel->transform().position().x, 1.0f);
}

TEST_F(Barrels, ARestingBarrelTouchingAGuardDoesNothing) {
    EnemyController& guard = Guard({5.0f, 0.0f, 0.0f});
    RunFor(0.5f);
    MoveTo(guard.gameObject(), {1.0f, 0.0f, 0.0f});  // in the barrel's reach, not against its body
    RunFor(0.5f);
    EXPECT_FALSE(guard.Defeat);
    EXPECT_LT(glm::length(barrel->rb->velocity()), 0.1f);
}

}  // namespace
}  // namespace rn::test
