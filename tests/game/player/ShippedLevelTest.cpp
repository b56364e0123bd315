/*
 * Plays the first level file from start to finish through a scripted game. Each test waits for the
 * level, places the ninja, turns it and acts, then checks the events that come back and that the
 * script collected no failures. The steps depend on this order: a turn needs a placed ninja, and a
 * dash follows the last turn.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "app/ScenarioGame.h"
#include "game/player/PlayerController.h"

namespace player_test {
namespace {

using nlohmann::json;
using ::testing::IsEmpty;

// The first test relies on these three jumps: one dash leaves 2 of 3, the pair it waits for.
SaveObject ThreeMoves() {
    SaveObject record;
    record.tutorial = false;
    record.jumps = 3;
    record.maxLength = 30.0f;
    return record;
}

TEST(ShippedLevel, ADashOnTheFirstLevelRicochetsOffItsWalls) {
    rn::test::TempFolder data;
    rn::ScenarioGame game({.dataFolder = data.Path(), .level = "01.json", .save = ThreeMoves()});
    ASSERT_TRUE(game.WaitFor("levelReady"));
    game.Place(-3.0f, -3.0f);
    ASSERT_TRUE(game.WaitFor("playerInstalled", std::nullopt, 3.0f));
    game.Wait(1.0f);
    game.TurnTo(-3.0f, 3.0f);  // straight at the far wall, away from the guard
    PlayerController& ninja = *PlayerController::instance;
    // Copied before the dash, so the end position is compared with the route as it was aimed,
    // whatever happens to hitPoints on the way.
    const std::vector<glm::vec3> route = ninja.hitPoints;
    ASSERT_GE(route.size(), 2u);
    game.Act();
    EXPECT_TRUE(game.WaitFor("receiveJump", json::array({2, 3}), 8.0f));
    const glm::vec3 at = ninja.transform().position();
    // Height is left out: x and z alone decide whether the ninja stopped at the end of the route.
    EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(route.back().x, route.back().z)), 0.05f)
        << "stopped at " << at.x << ", " << at.z;
    EXPECT_THAT(game.failures(), IsEmpty());
}

TEST(ShippedLevel, OneDashAimedAtTheGuardOfTheFirstLevelWinsIt) {
    rn::test::TempFolder data;
    rn::ScenarioGame game({.dataFolder = data.Path(), .level = "01.json", .save = ThreeMoves()});
    ASSERT_TRUE(game.WaitFor("levelReady"));
    game.Place(-3.0f, -3.0f);
    game.Wait(1.0f);
    game.TurnTo(2.0f, 3.0f);
    game.Act();
    EXPECT_TRUE(game.WaitFor("gameOver", json::array({true, "Mission success!"}), 5.0f));
    // An exact count, so a defeat reported twice would fail as well.
    EXPECT_EQ(game.CountRaised("enemyInit", json::array({false})), 1);
    EXPECT_THAT(game.failures(), IsEmpty());
}

}  // namespace
}  // namespace player_test
