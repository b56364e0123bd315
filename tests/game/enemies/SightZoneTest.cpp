/*
 * Checks that the zone drawn on the ground agrees with the volume a guard really sees with. The
 * tests find the GroundZone and the PlayerDetector among the guard's children, change the guard by
 * an event, a move or a defeat, run one frame and then look at the zone and at the shared list of
 * active zones.
 */
#include "GuardFixture.h"
#include "engine/render/GroundZone.h"
#include "game/save/SaveObject.h"

namespace rn::test {
namespace {

class SightZone : public GuardFixture {
protected:
    static GroundZone& Zone(const WarningSignal& guard) {
        GroundZone* zone = guard.gameObject().GetComponentInChildren<GroundZone>();
        EXPECT_NE(zone, nullptr);
        return *zone;
    }
    static float SightRadius(const WarningSignal& guard) {
        return guard.gameObject().GetComponentInChildren<PlayerDetector>()->trigger->radius();
    }
};

TEST_F(SightZone, IsAsWideAsTheSightAndFollowsTheGuard) {
    WarningSignal& guard = MakeGuard(Standing({2.0f, 0.0f, -1.0f}));
    GroundZone& zone = Zone(guard);
    EXPECT_THAT(GroundZone::activeZones(), ::testing::Contains(&zone));
    EXPECT_FLOAT_EQ(zone.radius(), kStealth);
    EXPECT_GT(zone.color().w, 0.0f);

    SaveObject record;
    record.stealthDistance = 2.2f;
    EventSender::receivData.Raise(record);
    // The new distance and the move both come before the same frame, so a single update has to
    // bring the radius and the position into line.
    guard.transform().SetPosition({-3.0f, 0.0f, 4.0f});
    Run(1);
    EXPECT_FLOAT_EQ(SightRadius(guard), 2.2f);
    EXPECT_FLOAT_EQ(zone.radius(), 2.2f) << "a scroll's shorter sight shows at once";
    const PlayerDetector& sight = *guard.gameObject().GetComponentInChildren<PlayerDetector>();
    EXPECT_NEAR(glm::distance(zone.transform().position(), sight.transform().position()), 0.0f, 1e-4f)
        << "centred on the sight volume";
    EXPECT_NEAR(Flat(zone.transform().position(), {-3.0f, 0.0f, 4.0f}), 0.0f, 1e-3f);
}

TEST_F(SightZone, IsGoneOnceTheGuardIsDefeatedWhicheverWay) {
    for (const AbilityTipe ability : {AbilityTipe::Knife, AbilityTipe::SmokeBomb}) {
        SCOPED_TRACE(static_cast<int>(ability));
        // A fresh start for each ability, so the second guard is defeated in a world without the
        // first one and its zone.
        StartOver();
        WarningSignal& guard = MakeGuard(Standing());
        GroundZone& zone = Zone(guard);
        Controller(guard).EnemyDefeat({0.0f, 0.0f, 1.0f}, 6.0f, ability);
        Run(1);
        EXPECT_FALSE(zone.enabled()) << "the guard stays lying, its sight does not";
        EXPECT_THAT(GroundZone::activeZones(), ::testing::Not(::testing::Contains(&zone)));
    }
}

}  // namespace
}  // namespace rn::test
