/*
 * Feeds level texts to the parser and checks both outcomes: a filled LevelData, or no level and a
 * list of errors. One full field shows how values, defaults and map rows are stored, and a table
 * of broken texts pins the message and path for each kind of mistake. The last tests cover what
 * depends on the disk, a level file that is not there and a generator picture found in the folder
 * passed as the second argument. The level is empty whenever errors are expected, so tests assert
 * it before they dereference it.
 */
#include <gmock/gmock.h>

#include <stb_image_write.h>

#include "TempFolder.h"
#include "game/level/LevelParser.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr const char* kSmallField = R"({
  "title": "Two guards",
  "environment": "Night",
  "fieldOfView": 55,
  "pointerStart": [0, 0, -4],
  "ground": [{"position": [0, -0.5, 0], "size": [12, 1, 12], "look": "stone"}],
  "walls": [{"position": [6, 1, 0], "size": [0.5, 2, 12]}],
  "guards": [{"position": [2, 0, 3], "rotation": 180, "behaviour": "Patrol", "fillSpeed": 0.5}],
  "props": [{"kind": "Bin", "position": [-3, 0, 2]}],
  "traps": [{"kind": "Grid", "position": [0, 0, 0], "size": [3, 1]}],
  "generators": [{"ground": 0, "look": "bush", "map": ["#.", ".#"]}]
})";

TEST(LevelParser, ReadsEveryPartOfAField) {
    const LevelLoad load = ParseLevel(kSmallField, ".", "small.json");
    ASSERT_TRUE(load.level) << ::testing::PrintToString(load.errors);
    const LevelData& level = *load.level;
    EXPECT_EQ(level.title, "Two guards");
    EXPECT_EQ(level.environment, EnvironmentTipe::Night);
    EXPECT_FLOAT_EQ(level.fieldOfView, 55.0f);
    ASSERT_EQ(level.ground.size(), 1u);
    EXPECT_EQ(level.ground[0].look, "stone");
    // The wall in the text names no look, so this is the default; the ground's "stone" just above
    // was given explicitly.
    EXPECT_EQ(level.walls[0].look, "stone");
    ASSERT_EQ(level.guards.size(), 1u);
    // The behaviour is stored as a number, and "Patrol" becomes 1.
    EXPECT_EQ(level.guards[0].behaviour, 1);
    EXPECT_FLOAT_EQ(level.guards[0].fillSpeed, 0.5f);
    // The text leaves runSpeed out. Comparing with a fresh GuardSetup keeps the test right when
    // the default is tuned.
    EXPECT_FLOAT_EQ(level.guards[0].runSpeed, GuardSetup{}.runSpeed);
    EXPECT_EQ(level.props[0].kind, PropKind::Bin);
    EXPECT_EQ(level.traps[0].kind, TrapKind::Grid);
    EXPECT_EQ(level.traps[0].size, glm::vec2(3, 1));
    // The first text row is the far edge: "#." puts a dark cell at column 0 of the top row (j = 1).
    const GeneratorSetup& generator = level.generators[0];
    EXPECT_EQ(generator.width, 2);
    // Cells are stored row by row from the near edge, with '#' as 0 and '.' as 1. The last text
    // row ".#" therefore comes first as 1, 0, and the top row "#." follows as 0, 1.
    EXPECT_THAT(generator.grey, ElementsAre(1.0f, 0.0f, 0.0f, 1.0f));
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. The message is a piece of one expected error, not the whole line.
struct BrokenLevel {
    const char* name;
    const char* json;
    const char* message;
};

class BrokenLevelFiles : public ::testing::TestWithParam<BrokenLevel> {};

TEST_P(BrokenLevelFiles, AreRefusedWithFileAndPath) {
    const LevelLoad load = ParseLevel(GetParam().json, ".", "05.json");
    EXPECT_FALSE(load.level);
    ASSERT_FALSE(load.errors.empty());
    // One matching error is enough, since a broken text may raise others beside it. Contains has
    // no using declaration above; it is found through the namespace of its matcher argument.
    EXPECT_THAT(load.errors, Contains(HasSubstr(GetParam().message)));
    for (const std::string& error : load.errors) {
        // Searching backwards from position 0 can match at the very start alone, so this is a
        // "starts with" test for the file name.
        EXPECT_EQ(error.rfind("05.json: ", 0), 0u) << error;
    }
}

constexpr const char* kGround = R"("ground": [{"position": [0, 0, 0]}])";

// Apart from the syntax error, each expected message starts with the path of the faulty value, and
// list positions count from 0: "/generators/0/map/1" is the second row of the first generator, one
// cell long where the first row set a width of 2. The range cases lie outside the limits they
// quote, such as 9000 against 500 or lesson 9 against 8. In TwoLineHint the raw string keeps the
// backslash and the n, and the JSON reader turns them into a real line break.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenLevelFiles,
    ::testing::Values(
        BrokenLevel{"NotJson", "{\"environment\": ", "syntax error"},
        BrokenLevel{"MissingEnvironment", R"({"ground": [{"position": [0, 0, 0]}]})",
                    "/environment: required key is missing"},
        BrokenLevel{"NoGround", R"({"environment": "Day"})",
                    "/ground: a level needs at least one ground piece"},
        BrokenLevel{"UnknownKey",
                    R"({"environment": "Day", "gaurds": [], "ground": [{"position": [0, 0, 0]}]})",
                    "/gaurds: unknown key"},
        BrokenLevel{"BadEnvironment", R"({"environment": "Dusk", "ground": [{"position": [0, 0, 0]}]})",
                    R"(/environment: expected one of "Day", "Night", "SeaDay", "SeaNight", got "Dusk")"},
        BrokenLevel{"NegativeSize",
                    R"({"environment": "Day", "ground": [{"position": [0, 0, 0], "size": [1, -1, 1]}]})",
                    "/ground/0/size: every side must be above 0"},
        BrokenLevel{"GuardWithoutPosition", R"({"environment": "Day", "ground": [{"position": [0, 0, 0]}],
                     "guards": [{"behaviour": "Idle"}]})",
                    "/guards/0/position: required key is missing"},
        BrokenLevel{"ZeroFillSpeed", R"({"environment": "Day", "ground": [{"position": [0, 0, 0]}],
                     "guards": [{"position": [1, 0, 1], "fillSpeed": 0}]})",
                    "/guards/0/fillSpeed: must be between 0.05 and 20 (got 0)"},
        BrokenLevel{"FarAway", R"({"environment": "Day", "ground": [{"position": [0, 0, 9000]}]})",
                    "/ground/0/position: must lie within 500 units"},
        BrokenLevel{"RaggedMap", R"({"environment": "Day", "ground": [{"position": [0, 0, 0]}],
                     "generators": [{"ground": 0, "map": ["##", "#"]}]})",
                    "/generators/0/map/1: every row must have 2 cells"},
        BrokenLevel{"PictureOutsideFolder", R"({"environment": "Day", "ground": [{"position": [0, 0, 0]}],
                     "generators": [{"ground": 0, "picture": "../../etc/passwd"}]})",
                    "/generators/0/picture: must name a file inside"},
        BrokenLevel{
            "TwoLineHint",
            R"({"environment": "Day", "hint": "Wait.\nThen dash.", "ground": [{"position": [0, 0, 0]}]})",
            "/hint: must be one line of at most 64 characters"},
        BrokenLevel{"TrainingLessonOutOfRange", R"({"environment": "Day", "ground": [{"position": [0, 0, 0]}],
                     "guards": [{"position": [1, 0, 1], "lesson": 9}]})",
                    "/guards/0/lesson: must be between 0 and 8 (got 9)"},
        BrokenLevel{"UnknownPropKind", R"({"environment": "Day", "ground": [{"position": [0, 0, 0]}],
                     "props": [{"kind": "Horse", "position": [0, 0, 0]}]})",
                    "/props/0/kind: expected one of"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelParser, MissingFileIsNamed) {
    const LevelLoad load = LoadLevelFile("/nonexistent/07.json");
    EXPECT_FALSE(load.level);
    // The whole line is compared, including the system's own wording for a missing file.
    EXPECT_THAT(load.errors,
                ElementsAre("/nonexistent/07.json: cannot be opened: No such file or directory"));
}

TEST(LevelParser, PictureBesideTheLevelIsReadBottomRowFirst) {
    // The picture is read while the text is parsed, so the folder has to exist until ParseLevel
    // returns.
    rn::test::TempFolder folder;
    const unsigned char pixels[] = {0, 0, 0, 255, 255, 255};  // top row black, bottom row white
    // One pixel wide, two high, three bytes a pixel and three bytes a row. The writer returns 0 on
    // failure, and without the file the rest would prove nothing.
    ASSERT_NE(stbi_write_png((folder / "map.png").c_str(), 1, 2, 3, pixels, 3), 0);
    const std::string text =
        std::string(R"({"environment": "Day", )") + kGround +
        R"(, "guards": [{"position": [2, 0, 2]}], "generators": [{"ground": 0, "picture": "map.png"}]})";
    const LevelLoad load = ParseLevel(text, folder.Path(), "p.json");
    ASSERT_TRUE(load.level) << ::testing::PrintToString(load.errors);
    // Image rows run from the top down, but the grey values start at the near edge, so the white
    // bottom row comes first as 1 and the black one second as 0, the same order and scale as a
    // text map.
    EXPECT_THAT(load.level->generators[0].grey, ElementsAre(1.0f, 0.0f));
}

}  // namespace
