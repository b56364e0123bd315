/*
 * Writes small level texts into a temporary folder, loads them through LoadField or CheckLevels,
 * and checks the named, timed stages that the load reports. A good field runs through its stages
 * in a fixed order, a generator adds one more, and a refused file ends after validation with
 * errors and no field object. The fixture gives each test its own folder, so the same file names
 * can be used again.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "GameFixture.h"
#include "TempFolder.h"
#include "engine/core/GameObject.h"
#include "game/scenes/LevelCheck.h"
#include "game/scenes/FieldLoad.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr const char* kGuardedField = R"({"environment": "Day",
  "ground": [{"position": [0, -0.5, 0], "size": [12, 1, 12]}],
  "walls": [{"position": [6, 1, 0], "size": [0.5, 2, 12]}],
  "guards": [{"position": [2, 0, 3], "behaviour": "Patrol"}]})";

std::vector<std::string> StageNames(const rn::LoadStages& stages) {
    std::vector<std::string> names;
    for (const rn::LoadStages::Stage& stage : stages.stages()) {
        names.push_back(stage.name);
    }
    return names;
}

// Walks the tree depth first and counts the root itself as well as everything below it, so it can
// be handed the field's own transform.
int CountNamed(const rn::Transform& root, std::string_view name) {
    int count = root.gameObject().name() == name ? 1 : 0;
    for (const rn::Transform* child : root.children()) {
        count += CountNamed(*child, name);
    }
    return count;
}

class LevelLoadStages : public rn::test::GameFixture {
protected:
    rn::test::TempFolder folder_;
};

TEST_F(LevelLoadStages, AFieldLoadTimesEachStageInOrder) {
    rn::test::WriteFile(folder_ / "01.json", kGuardedField);
    const FieldLoad load = LoadField(folder_ / "01.json");
    ASSERT_NE(load.field, nullptr) << ::testing::PrintToString(load.errors);
    EXPECT_THAT(StageNames(load.stages),
                ElementsAre("read", "validate", "build objects", "physics", "navigation mesh"));
    for (const rn::LoadStages::Stage& stage : load.stages.stages()) {
        // Strictly above zero, so a stage that was listed but never timed fails here.
        EXPECT_GT(stage.milliseconds, 0.0) << stage.name;
    }
}

TEST_F(LevelLoadStages, GeneratedClutterIsPlacedAndTimedWithinTheLoad) {
    rn::test::WriteFile(folder_ / "01.json", R"({"environment": "Day",
      "ground": [{"position": [0, -0.5, 0], "size": [12, 1, 12]}],
      "guards": [{"position": [2, 0, 3]}],
      "generators": [{"ground": 0, "map": ["#..", "...", "..#"]}]})");
    const FieldLoad load = LoadField(folder_ / "01.json");
    ASSERT_NE(load.field, nullptr) << ::testing::PrintToString(load.errors);
    EXPECT_THAT(StageNames(load.stages), ::testing::Contains("generate"));
    EXPECT_GT(load.stages.Milliseconds("generate"), 0.0);
    // The map has two '#' cells, one in its first row and one in its last, hence two objects. No
    // frame is run between the load and this count.
    EXPECT_EQ(CountNamed(load.field->transform(), "Clutter"), 2)
        << "both dark cells placed by the end of the load, before any frame";
}

TEST_F(LevelLoadStages, ARefusedFileStopsAfterValidationAndBuildsNothing) {
    rn::test::WriteFile(folder_ / "01.json", R"({"environment": "Noon", "ground": []})");
    const FieldLoad load = LoadField(folder_ / "01.json");
    EXPECT_EQ(load.field, nullptr);
    EXPECT_THAT(load.errors, Not(IsEmpty()));
    EXPECT_THAT(StageNames(load.stages), ElementsAre("read", "validate"));
    // The lookup covers the whole world, so a half-built field that the load result does not
    // mention would still be found.
    EXPECT_EQ(rn::GameObject::Find("GameField"), nullptr);
}

TEST_F(LevelLoadStages, TheLevelCheckPrintsEveryStageAndLeavesNoFieldBehind) {
    rn::test::WriteFile(folder_ / "01.json", kGuardedField);
    rn::test::WriteFile(folder_ / "training.json", kGuardedField);
    std::ostringstream out;
    EXPECT_TRUE(CheckLevels(folder_.Path(), out));
    // "total" is not among the stage names a load records; the check prints it in addition to
    // them. The space added below makes sure the name is printed as a whole word.
    for (const char* stage : {"read", "validate", "build objects", "physics", "navigation mesh", "total"}) {
        EXPECT_THAT(out.str(), HasSubstr(std::string(stage) + " ")) << out.str();
    }
    EXPECT_EQ(rn::GameObject::Find("GameField"), nullptr);
}

}  // namespace
