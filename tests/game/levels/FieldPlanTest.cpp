#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "game/scenes/FieldPlan.h"
#include "game/level/LevelParser.h"

namespace {

// One guard on a wide field, seen from the level's starting view; the spots are ones the game's
// placement pointer was seen to accept or refuse.
struct Spot {
    const char* name;
    const char* camera;
    glm::vec2 guard;
    glm::vec2 spot;
    bool droppable;
};

void PrintTo(const Spot& spot, std::ostream* out) {
    *out << spot.name;
}

class DropSpots : public ::testing::TestWithParam<Spot> {};

TEST_P(DropSpots, FollowThePlacementPointersRay) {
    const Spot& c = GetParam();
    const std::string text =
        std::string(R"({"environment": "Day", "camera": )") + c.camera +
        R"(, "ground": [{"position": [0, -0.5, 0], "size": [20, 1, 20]}], "guards": [{"position": [)" +
        std::to_string(c.guard.x) + ", 0, " + std::to_string(c.guard.y) + "]}]}";
    const LevelLoad load = ParseLevel(text, std::filesystem::temp_directory_path(), "plan.json");
    ASSERT_TRUE(load.level) << load.errors.front();
    const FieldPlan plan(*load.level, 3.0f, 0.35f);
    EXPECT_EQ(plan.CanDropNinjaAt(c.spot), c.droppable);
}

constexpr const char* kView = R"({"target": [0, 0, 0], "distance": 18, "pitch": 56})";
constexpr const char* kLowerView = R"({"target": [0, 0, -1.5], "distance": 17.5, "pitch": 56})";

INSTANTIATE_TEST_SUITE_P(
    Cases, DropSpots,
    ::testing::Values(Spot{"InFrontOutsideTheSight", kView, {0, 0}, {0, -3.5f}, true},
                      Spot{"BesideOutsideTheSight", kView, {0, 0}, {3.6f, 0}, true},
                      // Behind a guard the pointer's ray meets the top of its sight first.
                      Spot{"BehindUnderTheSightsDome", kView, {0, 0}, {0, 3.7f}, false},
                      Spot{"FarBehind", kView, {0, 0}, {0, 4.5f}, true},
                      // In front of it the ray goes on through the ground into the sight's lower half.
                      Spot{"InFrontOverTheSightsLowerHalf", kLowerView, {0, 3.8f}, {0, 0.2f}, false},
                      Spot{"FurtherInFront", kLowerView, {0, 3.8f}, {0, -0.6f}, true},
                      Spot{"TouchingTheSight", kView, {0, 0}, {0, -3.1f}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
