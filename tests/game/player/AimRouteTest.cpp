/*
 * Checks what the ninja shows while aiming: the points a dash would pass through, the line and
 * ground ring drawn for them, and the kunai's straight aim. Aim fills the save record, lets a
 * ninja stand for ten frames and stores where its line begins, so a first route exists when it
 * returns. Tests that then change the reach, the heading or the ability run one more frame before
 * looking again. The route and the drawn line are checked separately because the line can have
 * fewer points than the route would suggest.
 */
#include "PlayerFixture.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace player_test {
namespace {

using ::testing::ElementsAre;

// Slack in world units: points found through trigonometry and ray hits rarely match to the last
// bit.
constexpr float kNear = 1e-3f;
constexpr float kGuardFront = 3.0f - 0.35f;  // where a guard at z = 3 meets the aim

// The ninja standing at the origin of a field, aiming with the dash.
class AimRoute : public PlayerFixture {
protected:
    // The limits go into the record before the ninja is made. A test that wants another reach
    // later sets ninja.maxLength on the component itself.
    PlayerController& Aim(int maxReflections, float maxLength, float yaw) {
        record().maxReflections = maxReflections;
        record().maxLength = maxLength;
        PlayerController& ninja = StandingNinja(glm::vec3(0.0f), yaw);
        start = ninja.lineStartPoint->transform().position();
        return ninja;
    }
    static const std::vector<glm::vec3>& Line(const PlayerController& ninja) {
        return ninja.lineRenderer->positions();
    }
    static glm::vec4 LineColor(const PlayerController& ninja) {
        return ninja.lineRenderer->material().color();
    }
    // A point at the aim's height.
    glm::vec3 At(float x, float z) const { return {x, start.y, z}; }

    // Filled by Aim, and At takes its height from here, so expected points can be built only after
    // Aim has run.
    glm::vec3 start{0.0f};
};

// Used inside ElementsAre, so the number and order of the points stay exact while each position
// gets the small slack.
MATCHER_P(Near, expected, "") {
    return glm::distance(arg, expected) < kNear;
}

// Inner faces of the arena's walls are at x = ±6 and z = ±6.
bool OnAWall(const glm::vec3& point) {
    // One coordinate on a wall plane is enough: (1.61, -6) passes through its z. The other
    // coordinate is not checked.
    return std::abs(std::abs(point.x) - 6.0f) < kNear || std::abs(std::abs(point.z) - 6.0f) < kNear;
}

TEST_F(AimRoute, WithoutRicochetsTheRouteIsOnePointAtTheFirstWallOrWhereTheLengthRunsOut) {
    Arena(6.0f);
    PlayerController& toWall = Aim(0, 40.0f, 0.0f);
    EXPECT_THAT(toWall.hitPoints, ElementsAre(Near(At(0.0f, 6.0f))));
    // The route has its wall point, but the line holds the start alone. Below, a route that runs
    // out in the open at z = 3 does get its end drawn, so a line of one point means a wall was hit
    // with no ricochet left.
    EXPECT_THAT(Line(toWall), ElementsAre(Near(start)));  // no ricochet left to draw the wall point

    StartOver();
    Arena(6.0f);
    PlayerController& short_ = Aim(0, 3.0f, 0.0f);
    EXPECT_THAT(short_.hitPoints, ElementsAre(Near(At(0.0f, 3.0f))));
    EXPECT_THAT(Line(short_), ElementsAre(Near(start), Near(At(0.0f, 3.0f))));
}

TEST_F(AimRoute, ThreeRicochetsInAWalledRoomGiveFourWallPointsAndTheLineShowsTheFirstThree) {
    Arena(6.0f);
    // At 30 degrees the route meets z = 6 at x = 3.46, then x = 6 at z = 1.61, then z = -6 at x =
    // 1.61, and z = 6 again at x = -5.32. That is about 34.6 units, so the ricochets run out and
    // not the length of 100.
    PlayerController& ninja = Aim(3, 100.0f, 30.0f);
    const std::vector<glm::vec3>& route = ninja.hitPoints;
    ASSERT_EQ(route.size(), 4u);
    EXPECT_THAT(route[0], Near(At(6.0f * std::tan(glm::radians(30.0f)), 6.0f)));
    for (const glm::vec3& point : route) {
        EXPECT_TRUE(OnAWall(point)) << point.x << ", " << point.z;
    }
    EXPECT_THAT(Line(ninja), ElementsAre(Near(start), Near(route[0]), Near(route[1]), Near(route[2])));
    EXPECT_EQ(LineColor(ninja), PlayerController::kWhite);
}

TEST_F(AimRoute, AWallAtFortyFiveDegreesTurnsTheRouteByNinetyAndTheLengthTravelledIsSpent) {
    // Ground well past the route's end: the line stops at an edge where the dash would.
    Ground(glm::vec3(0.0f), {24.0f, 24.0f});
    Wall({0.0f, 0.75f, 4.0f}, {4.0f, 1.5f, 0.2f}, 45.0f);
    PlayerController& ninja = Aim(1, 10.0f, 0.0f);
    ASSERT_EQ(ninja.hitPoints.size(), 2u);
    const glm::vec3 wall = ninja.hitPoints[0];
    const glm::vec3 end = ninja.hitPoints[1];
    // The wall is 0.2 thick and turned by 45 degrees, so along z its near face lies 0.1 * sqrt(2)
    // before its centre, at about 3.859.
    EXPECT_NEAR(wall.z, 4.0f - 0.1f * std::sqrt(2.0f), kNear);
    const glm::vec3 leg = end - wall;
    EXPECT_NEAR(glm::dot(glm::normalize(leg), glm::vec3(0.0f, 0.0f, 1.0f)), 0.0f, kNear);
    // The first leg uses about 3.859 of the 10 units, which leaves about 6.141 for the second.
    EXPECT_NEAR(glm::length(leg), 10.0f - glm::distance(start, wall), kNear);
    EXPECT_THAT(Line(ninja), ElementsAre(Near(start), Near(wall), Near(end)));
}

TEST_F(AimRoute, ARouteEndsOnAGuardShownInTheGuardsColourUnlessItIsDefeated) {
    for (bool defeated : {false, true}) {
        SCOPED_TRACE(defeated ? "defeated guard" : "live guard");
        StartOver();
        Arena(6.0f);
        const rn::Ref<EnemyController> guard = Guard({0.0f, 0.0f, 3.0f});
        PlayerController& ninja = Aim(2, 5.0f, 0.0f);  // the wall behind the guard is out of reach
        // Set after Aim, whose frames ran with a live guard. The single frame below must then draw
        // the route for the new state.
        guard->Defeat = defeated;
        // Red is a marker that no aiming code uses here: if it is still there after the frame, the
        // colour was left alone. A defeated guard still ends the route, but it neither turns the
        // line yellow nor resets it to white.
        ninja.lineRenderer->material().SetColor({1.0f, 0.0f, 0.0f, 1.0f});
        RunFrames(1);
        EXPECT_THAT(ninja.hitPoints, ElementsAre(Near(At(0.0f, kGuardFront))));
        EXPECT_THAT(Line(ninja), ElementsAre(Near(start), Near(At(0.0f, kGuardFront))));
        EXPECT_EQ(LineColor(ninja),
                  defeated ? glm::vec4(1.0f, 0.0f, 0.0f, 1.0f) : PlayerController::kGuardYellow);
    }
}

TEST_F(AimRoute, TheLineIsWhiteOnlyWhileTheNinjaStandsOnTheGround) {
    Arena(6.0f);
    PlayerController& ninja = Aim(1, 40.0f, 0.0f);
    ninja.lineRenderer->material().SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    ninja.lineStartPoint->transform().SetLocalPosition({0.0f, 0.6f, 0.0f});
    GlobalGameBools::playerOnSurface = false;
    // Called directly, with no frame in between, so that the ground probe has no chance to
    // overwrite the flag set by hand.
    ninja.ReflectRay();
    EXPECT_EQ(LineColor(ninja), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    GlobalGameBools::playerOnSurface = true;
    ninja.ReflectRay();
    EXPECT_EQ(LineColor(ninja), PlayerController::kWhite);
}

TEST_F(AimRoute, EachAimingFrameTellsTheSizeOfTheLastRouteThenOfTheNewOne) {
    Arena(6.0f);
    PlayerController& ninja = Aim(3, 100.0f, 30.0f);
    EXPECT_EQ(heard.hitPoints.front(), glm::ivec2(-1, 3));  // at the start, before any route
    ninja.maxLength = 5.0f;                                 // now only one wall is in reach
    heard.hitPoints.clear();
    RunFrames(1);
    // Each frame reports twice: index 3 for the four points of the old route, then index 0 for the
    // single point of the new one.
    EXPECT_THAT(heard.hitPoints, ElementsAre(glm::ivec2(3, 3), glm::ivec2(0, 3)));
}

TEST_F(AimRoute, TheKunaiAimsStraightAtTheFirstSolidOrToTheEndOfItsLength) {
    Arena(6.0f);
    Guard({0.0f, 0.0f, 3.0f});
    PlayerController& ninja = Aim(3, 100.0f, 0.0f);
    Select(AbilityTipe::Knife);
    RunFrames(1);
    EXPECT_THAT(ninja.kunaiTarget, Near(At(0.0f, kGuardFront)));
    // Two points despite three allowed ricochets: the kunai's line does not bounce.
    EXPECT_THAT(Line(ninja), ElementsAre(Near(start), Near(At(0.0f, kGuardFront))));

    ninja.transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    ninja.maxLength = 4.0f;
    RunFrames(1);
    // The reach of 4 ends before the wall at z = -6, so the target hangs in the open at full
    // length.
    EXPECT_THAT(ninja.kunaiTarget, Near(At(0.0f, -4.0f)));

    Select(AbilityTipe::SmokeBomb);
    RunFrames(1);
    EXPECT_FALSE(ninja.lineRenderer->enabled());
}

TEST_F(AimRoute, TheRouteEndIsMarkedOnTheGroundWhereTheDashStopsOrTheKunaiLands) {
    Arena(6.0f);
    Guard({3.0f, 0.0f, 0.0f});
    PlayerController& ninja = Aim(0, 40.0f, 0.0f);
    RunFrames(1);
    rn::Transform* ringObject = ninja.transform().Find("RouteEnd");
    ASSERT_NE(ringObject, nullptr);
    // The same renderer is read through the whole test; the ring is moved, recoloured and switched
    // off, so the reference sees each change.
    const rn::SpriteRenderer& ring = *ringObject->gameObject().GetComponent<rn::SpriteRenderer>();
    auto flat = [](const glm::vec3& point) { return glm::vec2(point.x, point.z); };
    ASSERT_TRUE(ring.enabled());
    EXPECT_LT(glm::distance(flat(ring.transform().position()), glm::vec2(0.0f, 6.0f)), kNear)
        << "at the wall, though with no ricochet left the line draws no point there";
    EXPECT_NEAR(ring.transform().position().y, ninja.transform().position().y, 0.1f) << "on the ground";
    EXPECT_EQ(ring.color(), LineColor(ninja));

    // The guard stands on the x axis, so turning by 90 degrees brings its front, at about x =
    // 2.65, within the 4.5 units.
    ninja.maxLength = 4.5f;  // short of the wall: the route ends on the guard
    ninja.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    RunFrames(1);
    EXPECT_LT(glm::distance(flat(ring.transform().position()), flat(ninja.hitPoints.back())), kNear);
    EXPECT_EQ(ring.color(), PlayerController::kGuardYellow) << "a guard on the route: the line's yellow";

    Select(AbilityTipe::Knife);
    ninja.maxLength = 40.0f;
    ninja.transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    RunFrames(1);
    EXPECT_LT(glm::distance(flat(ring.transform().position()), flat(ninja.kunaiTarget)), kNear);
    EXPECT_LT(glm::distance(flat(ring.transform().position()), glm::vec2(0.0f, -6.0f)), kNear);

    Select(AbilityTipe::SmokeBomb);
    RunFrames(1);
    EXPECT_FALSE(ring.enabled()) << "no line, no mark";
}

}  // namespace
}  // namespace player_test
