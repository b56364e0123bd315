/*
 * Scans folders of level files and checks which levels are listed, in what order, and what the
 * check prints for good and bad ones.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "TempFolder.h"
#include "game/content/ContentFolder.h"
#include "game/level/LevelCatalogue.h"
#include "game/scenes/LevelCheck.h"

namespace {

using ::testing::HasSubstr;

constexpr const char* kValid = R"({"environment": "Day", "ground": [{"position": [0, 0, 0]}],
                                        "guards": [{"position": [2, 0, 2]}]})";

TEST(LevelCatalogue, ListsNumberedLevelsInNumberOrderAndFindsTraining) {
    rn::test::TempFolder folder;
    // Sorted as text, 10 would come before 2. The names that do not start with a number are left
    // out of the list, and training is kept apart from it.
    for (const char* name : {"10.json", "2.json", "01.json", "training.json", "notes.md", "x1.json"}) {
        rn::test::WriteFile(folder / name, kValid);
    }
    const LevelCatalogue catalogue = LevelCatalogue::Scan(folder.Path());
    std::vector<std::string> names;
    for (const auto& file : catalogue.levels) {
        names.push_back(file.filename().string());
    }
    EXPECT_THAT(names, ::testing::ElementsAre("01.json", "2.json", "10.json"));
    EXPECT_EQ(catalogue.training.filename(), "training.json");
}

TEST(LevelCheck, PrintsOkOrEveryProblemAndFailsOnAny) {
    rn::test::TempFolder folder;
    rn::test::WriteFile(folder / "01.json", kValid);
    // Two mistakes in one file, both expected below: the check goes on after the first problem,
    // and after a bad file too.
    rn::test::WriteFile(folder / "02.json", R"({"environment": "Noon", "ground": []})");
    rn::test::WriteFile(folder / "training.json", kValid);
    std::ostringstream out;
    EXPECT_FALSE(CheckLevels(folder.Path(), out));
    EXPECT_THAT(out.str(), HasSubstr("01.json: ok"));
    EXPECT_THAT(out.str(), HasSubstr("02.json: /environment: expected one of"));
    EXPECT_THAT(out.str(), HasSubstr("02.json: /ground: a level needs at least one ground piece"));
    EXPECT_THAT(out.str(), HasSubstr("training.json: ok"));
}

TEST(LevelCheck, ShippedLevelsAllLoad) {
    std::ostringstream out;
    // The printed report becomes the failure message, so a broken level names itself.
    EXPECT_TRUE(CheckLevels(ContentFolder() / "levels", out)) << out.str();
}

}  // namespace
