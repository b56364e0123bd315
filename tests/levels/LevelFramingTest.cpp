#include <gmock/gmock.h>

#include <filesystem>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "app/ScenarioGame.h"
#include "engine/render/Camera.h"
#include "game/level/LevelCatalogue.h"
#include "game/level/LevelParser.h"

// A level is played from where its camera starts: every piece of ground and everything on it must
// be on the screen before the player turns or zooms. (The training's lawn is a backdrop wider than
// the view, so only the numbered levels are held to this.)
namespace rn::test {
namespace {

namespace fs = std::filesystem;

const fs::path kLevels = RN_LEVELS_FOLDER;

struct Landmark {
    std::string what;
    glm::vec3 at;
};

// The top corners of each ground piece, and where every wall, obstacle, guard, prop, light, trap and
// gem stands.
std::vector<Landmark> LandmarksOf(const LevelData& level) {
    std::vector<Landmark> marks;
    for (std::size_t i = 0; i < level.ground.size(); ++i) {
        const BoxPiece& piece = level.ground[i];
        const glm::mat4 turn = glm::rotate(glm::mat4(1.0f), glm::radians(piece.rotation), {0.0f, 1.0f, 0.0f});
        for (const glm::vec2 corner :
             {glm::vec2(-1, -1), glm::vec2(-1, 1), glm::vec2(1, -1), glm::vec2(1, 1)}) {
            const glm::vec3 local{corner.x * piece.size.x / 2.0f, piece.size.y / 2.0f,
                                  corner.y * piece.size.z / 2.0f};
            marks.push_back(
                {"ground " + std::to_string(i), piece.position + glm::vec3(turn * glm::vec4(local, 0.0f))});
        }
    }
    const auto add = [&marks](const char* kind, const auto& list) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            marks.push_back({kind + (" " + std::to_string(i)), list[i].position});
        }
    };
    add("wall", level.walls);
    add("obstacle", level.obstacles);
    add("guard", level.guards);
    add("prop", level.props);
    add("searchlight", level.searchlights);
    add("trap", level.traps);
    add("treasure", level.treasure);
    return marks;
}

LevelData Read(const fs::path& file) {
    LevelLoad load = LoadLevelFile(file);
    EXPECT_TRUE(load.level.has_value()) << file;
    return load.level.value_or(LevelData{});
}

struct Shape {
    const char* what;
    glm::ivec2 size;
};
// The desktop shapes and a phone's, held upright and sideways.
constexpr Shape kShapes[] = {{"16:9", {1280, 720}}, {"4:3", {1024, 768}},    {"21:9", {1680, 720}},
                             {"9:16", {720, 1280}}, {"9:19.5", {720, 1560}}, {"19.5:9", {1560, 720}}};

class LevelFraming : public ::testing::TestWithParam<fs::path> {};

TEST_P(LevelFraming, EverythingOnTheFieldIsOnTheScreenAtTheStartingView) {
    const LevelData level = Read(GetParam());
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.what);
        TempFolder data;
        SaveObject record;
        record.tutorial = false;
        ScenarioGame game(
            {.dataFolder = data.Path(), .levelFile = GetParam(), .save = record, .screen = shape.size});
        ASSERT_TRUE(game.WaitFor("levelReady"));
        game.WaitFrames(2);
        const Camera* camera = Camera::main();
        ASSERT_NE(camera, nullptr);
        for (const Landmark& mark : LandmarksOf(level)) {
            const glm::vec3 screen = camera->WorldToScreenPoint(mark.at);
            EXPECT_TRUE(screen.z > 0.0f && screen.x >= 0.0f && screen.x <= shape.size.x && screen.y >= 0.0f &&
                        screen.y <= shape.size.y)
                << mark.what << " at (" << mark.at.x << ", " << mark.at.z << ") is drawn at (" << screen.x
                << ", " << screen.y << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelFraming, ::testing::ValuesIn(LevelCatalogue::Scan(kLevels).levels),
                         [](const auto& info) { return "Level" + info.param.stem().string(); });

}  // namespace
}  // namespace rn::test
