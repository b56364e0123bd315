#include "GuardFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/save/SaveObject.h"

namespace rn::test {
namespace {

class SightZone : public GuardFixture {
protected:
    static SpriteRenderer& Zone(const WarningSignal& guard) {
        Transform* zone = guard.transform().Find("SightZone");
        EXPECT_NE(zone, nullptr);
        return *zone->gameObject().GetComponent<SpriteRenderer>();
    }
    static float SightRadius(const WarningSignal& guard) {
        return guard.gameObject().GetComponentInChildren<PlayerDetector>()->trigger->radius();
    }
};

TEST_F(SightZone, LiesOnTheGroundAsWideAsTheSightAndFollowsTheGuard) {
    WarningSignal& guard = MakeGuard(Standing({2.0f, 0.0f, -1.0f}));
    SpriteRenderer& zone = Zone(guard);
    EXPECT_TRUE(zone.enabled());
    EXPECT_FALSE(zone.billboard());
    EXPECT_NEAR(std::abs(glm::dot(zone.transform().forward(), glm::vec3(0.0f, 1.0f, 0.0f))), 1.0f, 1e-4f)
        << "flat on the ground";
    EXPECT_FLOAT_EQ(zone.size().x, 2.0f * kStealth);

    SaveObject record;
    record.stealthDistance = 2.2f;
    EventSender::receivData.Raise(record);
    guard.transform().SetPosition({-3.0f, 0.0f, 4.0f});
    Run(1);
    EXPECT_FLOAT_EQ(SightRadius(guard), 2.2f);
    EXPECT_FLOAT_EQ(zone.size().x, 2.0f * 2.2f) << "a scroll's shorter sight shows at once";
    EXPECT_FLOAT_EQ(zone.size().y, 2.0f * 2.2f);
    EXPECT_NEAR(Flat(zone.transform().position(), {-3.0f, 0.0f, 4.0f}), 0.0f, 1e-3f);
    EXPECT_LT(zone.transform().position().y, 0.1f);
}

TEST_F(SightZone, IsGoneOnceTheGuardIsDefeatedWhicheverWay) {
    for (const AbilityTipe ability : {AbilityTipe::Knife, AbilityTipe::SmokeBomb}) {
        SCOPED_TRACE(static_cast<int>(ability));
        StartOver();
        WarningSignal& guard = MakeGuard(Standing());
        SpriteRenderer& zone = Zone(guard);
        Controller(guard).EnemyDefeat({0.0f, 0.0f, 1.0f}, 6.0f, ability);
        Run(1);
        EXPECT_FALSE(zone.enabled()) << "the guard stays lying, its sight does not";
    }
}

}  // namespace
}  // namespace rn::test
