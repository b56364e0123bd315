#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

#include "TempFolder.h"
#include "app/ScenarioGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "game/enemies/EnemyController.h"
#include "game/frame/GlobalGameBools.h"
#include "game/player/PlayerController.h"

// Situations a first player met: on the jetty a route that ended on the second guard did not
// strike him; beside a bear trap the dash went into the trap instead of to the guard; a route
// that wound about a guard's walled corner ended in his alarm before the blade reached him.
namespace forecast_test {
namespace {

using ::testing::IsEmpty;

SaveObject TwoMoves() {
    SaveObject record;
    record.tutorial = false;
    record.jumps = 2;
    return record;
}

rn::Ref<EnemyController> GuardAt(float x, float z) {
    for (rn::Component* component : rn::World::Get().Components()) {
        auto* guard = dynamic_cast<EnemyController*>(component);
        const glm::vec3 at = guard ? guard->transform().position() : glm::vec3(0.0f);
        if (guard && glm::distance(glm::vec2(at.x, at.z), glm::vec2(x, z)) < 0.05f) {
            return guard;
        }
    }
    return {};
}

bool Forecasts(const PlayerController& ninja, const EnemyController& guard) {
    const auto& strikes = ninja.forecast.strikes();
    return std::any_of(strikes.begin(), strikes.end(), [&](const DashForecast::Strike& strike) {
        return strike.guard.Get() == &guard && strike.certainty == DashForecast::Certainty::Sure;
    });
}

// Runs the dash and lets the blade's volume settle where it stopped.
void Dash(rn::ScenarioGame& game, const PlayerController& ninja) {
    game.Act();
    for (int frame = 0; frame < 360 && ninja.isMoving && !GlobalGameBools::gameIsOver; ++frame) {
        game.WaitFrames(1);
    }
    game.WaitFrames(3);
}

// From the jetty's left end, routes that end on the second guard: one runs along the planks and
// off the slanted wall, one leaves the planks over the water.
TEST(ShippedSituation, ARouteEndingOnTheJettysSecondGuardStrikesHimOrShowsWhereItStopsShort) {
    for (const bool overWater : {false, true}) {
        SCOPED_TRACE(overWater ? "over the water" : "along the jetty");
        rn::test::TempFolder data;
        SaveObject record = TwoMoves();
        record.maxLength = 16.0f;  // a length scroll or two: enough to reach him along the planks
        rn::ScenarioGame game({.dataFolder = data.Path(), .level = "06.json", .save = record});
        ASSERT_TRUE(game.WaitFor("levelReady"));
        game.Place(-4.5f, -3.0f);
        ASSERT_TRUE(game.WaitFor("playerInstalled", std::nullopt, 3.0f));
        game.Wait(1.0f);
        PlayerController& ninja = *PlayerController::instance;
        const rn::Ref<EnemyController> second = GuardAt(3.3f, 1.2f);
        ASSERT_TRUE(second);
        std::optional<float> onHim;
        for (float yaw = 60.0f; yaw < 120.0f && !onHim; yaw += 0.25f) {
            ninja.transform().SetEulerAngles({0.0f, yaw, 0.0f});
            game.WaitFrames(1);
            const glm::vec3 end = ninja.hitPoints.back();
            if (glm::distance(glm::vec2(end.x, end.z), glm::vec2(3.3f, 1.2f)) < 0.5f &&
                ninja.forecast.Cut() == overWater) {
                onHim = yaw;
            }
        }
        ASSERT_TRUE(onHim) << "no such heading ends its route on the second guard";
        const bool marked = Forecasts(ninja, *second);
        EXPECT_EQ(marked, !overWater) << "heading " << *onHim;
        if (overWater) {
            EXPECT_EQ(ninja.forecast.end(), DashForecast::End::GroundEdge);
            const glm::vec3 stop = ninja.forecast.legEnds().back();
            const glm::vec3 lineEnd = ninja.lineRenderer->positions().back();
            EXPECT_LT(glm::distance(glm::vec2(stop.x, stop.z), glm::vec2(lineEnd.x, lineEnd.z)), 1e-3f)
                << "the line ends where the ninja will stop, not on the guard";
        }
        Dash(game, ninja);
        EXPECT_EQ(!second || second->Defeat, marked) << "heading " << *onHim;
        EXPECT_THAT(game.failures(), IsEmpty());
    }
}

TEST(ShippedSituation, ABearTrapOnTheWayEndsTheLineAndTheDashThereAndSparesTheGuardBeyond) {
    rn::test::TempFolder data;
    rn::ScenarioGame game({.dataFolder = data.Path(), .level = "09.json", .save = TwoMoves()});
    ASSERT_TRUE(game.WaitFor("levelReady"));
    game.Place(-2.2f, 0.8f);
    ASSERT_TRUE(game.WaitFor("playerInstalled", std::nullopt, 3.0f));
    game.Wait(1.0f);
    PlayerController& ninja = *PlayerController::instance;
    const rn::Ref<EnemyController> beyond = GuardAt(1.42f, 1.4f);
    ASSERT_TRUE(beyond);
    game.TurnTo(1.42f, 0.8f);  // along the row of traps, towards the guard
    ASSERT_EQ(ninja.forecast.end(), DashForecast::End::BearTrap);
    EXPECT_FALSE(Forecasts(ninja, *beyond));
    const glm::vec3 stop = ninja.forecast.legEnds().back();
    const glm::vec3 lineEnd = ninja.lineRenderer->positions().back();
    EXPECT_NEAR(glm::distance(glm::vec2(stop.x, stop.z), glm::vec2(lineEnd.x, lineEnd.z)), 0.0f, 1e-3f)
        << "the line ends where the dash will";
    Dash(game, ninja);
    EXPECT_EQ(game.CountRaised("playerIsTrapped"), 1);
    const glm::vec3 at = ninja.transform().position();
    EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(stop.x, stop.z)), 0.05f);
    EXPECT_TRUE(beyond && !beyond->Defeat);
    EXPECT_THAT(game.failures(), IsEmpty());
}

// Into the corner through its narrow gap, off the back hedge and the corner's wall: the ninja runs
// inside the guard's sight for longer than his meter takes to fill.
TEST(ShippedSituation, ARouteThatStaysInAGuardsSightTooLongEndsWhereTheAlarmStopsTheDash) {
    rn::test::TempFolder data;
    rn::ScenarioGame game({.dataFolder = data.Path(), .level = "03.json", .save = TwoMoves()});
    ASSERT_TRUE(game.WaitFor("levelReady"));
    game.Place(5.6f, -3.0f);
    ASSERT_TRUE(game.WaitFor("playerInstalled", std::nullopt, 3.0f));
    game.Wait(1.0f);
    PlayerController& ninja = *PlayerController::instance;
    const rn::Ref<EnemyController> cornered = GuardAt(4.0f, 3.5f);
    ASSERT_TRUE(cornered);
    ninja.transform().SetEulerAngles({0.0f, 9.0f, 0.0f});
    game.WaitFrames(1);
    const glm::vec3 routeEnd = ninja.hitPoints.back();
    ASSERT_LT(glm::distance(glm::vec2(routeEnd.x, routeEnd.z), glm::vec2(4.0f, 3.5f)), 0.6f)
        << "the route ends beside the guard";
    EXPECT_EQ(ninja.forecast.end(), DashForecast::End::Alarm);
    EXPECT_FALSE(Forecasts(ninja, *cornered));
    const glm::vec3 stop = ninja.forecast.legEnds().back();
    const glm::vec3 lineEnd = ninja.lineRenderer->positions().back();
    EXPECT_NEAR(glm::distance(glm::vec2(stop.x, stop.z), glm::vec2(lineEnd.x, lineEnd.z)), 0.0f, 1e-3f)
        << "the line ends where the alarm will stop the dash";
    Dash(game, ninja);
    EXPECT_EQ(game.CountRaised("gameOver", nlohmann::json::array({false, "Alarm raised!"})), 1);
    EXPECT_TRUE(cornered && !cornered->Defeat);
    const glm::vec3 at = ninja.transform().position();
    EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(stop.x, stop.z)), 0.3f);
}

}  // namespace
}  // namespace forecast_test
