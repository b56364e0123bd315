/*
 * Feeds malformed, oversized and contradictory input to the level parser and the play script
 * parser and checks that it is refused with useful errors. Both work from tables of HostileFile
 * records: the text is parsed from memory under a made-up file name, the result must be empty,
 * every error must start with that name and one must contain the expected problem. Small builders
 * wrap the hostile part in an otherwise ordinary level. A further table hands paths that are not
 * regular files to the two file loaders and to the game's save file option.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "RunProcess.h"
#include "TempFolder.h"
#include "game/level/LevelParser.h"
#include "game/replay/PlayScriptParser.h"

namespace rn::test {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

struct HostileFile {
    std::string name;
    std::string text;
    // Matched as a substring, so a short value such as /ground would also accept an error at
    // /ground/0/position. Give the longest path that is certain.
    std::string problem;  // part of some error line that says what is wrong
};

// GoogleTest finds this through the type's namespace and uses it to show a parameter. Printing the
// name alone keeps texts of a megabyte out of the test output.
void PrintTo(const HostileFile& hostile, std::ostream* out) {
    *out << hostile.name;
}

std::string Repeat(const std::string& piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

const std::string kGround = R"("ground": [{"position": [0, -0.5, 0]}])";

// Takes raw JSON members without outer braces or a leading comma. With empty keys the result holds
// only the environment and the ground, which is the NoGuards case.
std::string Level(const std::string& keys) {
    return R"({"environment": "Day", )" + kGround + (keys.empty() ? "" : ", " + keys) + "}";
}

class HostileLevel : public ::testing::TestWithParam<HostileFile> {
protected:
    // A member, so each case gets a folder of its own in which picture names are looked up.
    TempFolder folder;
};

// A JSON array of equal rows full of '#': Rows(2, 3) gives ["###", "###"]. The sizes are chosen
// per limit: 300 x 300 is 90000 cells, over the 4096 allowed, while 40 x 40 is 1600, which passes
// that limit and fails the one of 1024 placed objects.
std::string Rows(std::size_t rows, std::size_t columns) {
    std::string text = "[";
    for (std::size_t row = 0; row < rows; ++row) {
        text += (row ? ", \"" : "\"") + std::string(columns, '#') + "\"";
    }
    return text + "]";
}

// Guards on a grid a hundred wide, `spacing` apart.
std::string Guards(std::size_t count, double spacing) {
    std::string text = "[";
    for (std::size_t i = 0; i < count; ++i) {
        // The remainder picks the column and the whole-number division the row, both before the
        // spacing is applied. Guard 250 at spacing 0.1 has column 50 and row 2, so it stands at x
        // 5.0 and z 0.2.
        text += (i ? ", " : "") + std::string(R"({"position": [)") + std::to_string(i % 100 * spacing) +
                ", 0, " + std::to_string(i / 100 * spacing) + "]}";
    }
    return text + "]";
}

// Added to cases that are about something else, since a level without guards is refused for that
// reason alone.
const std::string kGuard = R"("guards": [{"position": [2, 0, 2]}])";

TEST_P(HostileLevel, IsRefusedWithErrorsNamingTheFile) {
    // For the PictureNotAnImage case: the file exists and can be opened, but its content is no
    // picture.
    WriteFile(folder / "not-a-picture.png", "GIF89a but not really");
    // A 74-byte PNG whose header claims 18900 × 18900 pixels: a gigabyte once decoded.
    std::filesystem::copy_file(RN_SOURCE_DIR "/tests/reliability/fixtures/18900x18900.png",
                               folder / "huge.png");
    const LevelLoad load = ParseLevel(GetParam().text, folder.Path(), "bad.json");
    EXPECT_FALSE(load.level);
    // Needed beside the next check, because Each also accepts an empty list.
    EXPECT_THAT(load.errors, Not(IsEmpty()));
    EXPECT_THAT(load.errors, Each(StartsWith("bad.json: ")));
    // One matching error is enough, as a text may be wrong in several ways at once.
    EXPECT_THAT(load.errors, Contains(HasSubstr(GetParam().problem)));
}

// The numbers probe different layers: 1e300 fits a double and must be caught by the range of the
// field, while 1e400 does not fit and fails during reading. VeryLongTitle expects the error at the
// unknown key /x behind the title, so the reader has to get past a megabyte of text. The bytes
// \xff\xfe need an ordinary literal, since a raw string would keep the backslashes. TooManyPieces
// repeats 2500 entries and writes the last apart, because JSON allows no trailing comma.
INSTANTIATE_TEST_SUITE_P(
    Levels, HostileLevel,
    ::testing::Values(
        HostileFile{"Empty", "", "unexpected end of input"},
        HostileFile{"Truncated", R"({"environment": "Day", "ground": [{"posi)", "syntax error"},
        HostileFile{"TopLevelArray", "[]", "/environment"},
        HostileFile{"EnvironmentAsNumber", "{\"environment\": 3, " + kGround + "}", "/environment"},
        HostileFile{"NoGround", R"({"environment": "Night"})", "/ground"},
        HostileFile{"GroundAsText", R"({"environment": "Day", "ground": "flat"})", "/ground"},
        HostileFile{"PositionTooShort", R"({"environment": "Day", "ground": [{"position": [1, 2]}]})",
                    "/ground/0/position"},
        HostileFile{"PositionAsText", R"({"environment": "Day", "ground": [{"position": ["a", 0, 0]}]})",
                    "/ground/0/position"},
        HostileFile{"FarAway", R"({"environment": "Day", "ground": [{"position": [1e30, 0, 0]}]})",
                    "/ground/0/position"},
        HostileFile{"NegativeSize",
                    R"({"environment": "Day", "ground": [{"position": [0, 0, 0], "size": [-1, 1, 1]}]})",
                    "/ground/0/size"},
        HostileFile{"HugeFieldOfView", Level(R"("fieldOfView": 1e300)"), "/fieldOfView"},
        HostileFile{"OverflowingNumber", Level(R"("fieldOfView": 1e400)"), "number overflow"},
        HostileFile{"UnknownKey", Level(R"("gaurds": [])"), "/gaurds"},
        HostileFile{"DuplicateKey", Level(R"("title": "a", "title": "b")"),
                    "/title: key \"title\" appears twice"},
        HostileFile{"GuardBehaviourUnknown",
                    Level(R"("guards": [{"position": [0, 0, 0], "behaviour": "Nap"}])"),
                    "/guards/0/behaviour"},
        HostileFile{"GuardAsNull", Level(R"("guards": [null])"), "/guards/0"},
        HostileFile{"DeepNesting", Level("\"camera\": " + Repeat("[", 100000) + Repeat("]", 100000)),
                    "/camera"},
        HostileFile{"VeryLongTitle", Level("\"title\": \"" + Repeat("t", 1 << 20) + "\", \"x\": 1"), "/x"},
        HostileFile{"InvalidUtf8", Level("\"title\": \"\xff\xfe\""), "UTF-8"},
        HostileFile{"MapRowsUneven", Level(R"("generators": [{"ground": 0, "map": ["#.#", "#"]}])"),
                    "/generators/0/map/1"},
        HostileFile{"MapEmpty", Level(R"("generators": [{"ground": 0, "map": []}])"), "/generators/0/map"},
        HostileFile{"GeneratorGroundMissing", Level(R"("generators": [{"ground": 5, "map": ["#"]}])"),
                    "/generators/0/ground"},
        HostileFile{"PictureOutsideTheFolder",
                    Level(R"("generators": [{"ground": 0, "picture": "../../etc/passwd"}])"),
                    "/generators/0/picture: must name a file inside"},
        HostileFile{"PictureNotAnImage",
                    Level(R"("generators": [{"ground": 0, "picture": "not-a-picture.png"}])"),
                    "/generators/0/picture: cannot read"},
        HostileFile{"PictureMissing", Level(R"("generators": [{"ground": 0, "picture": "gone.png"}])"),
                    "/generators/0/picture: cannot read"},
        HostileFile{"PictureOfTooManyPixels",
                    Level(kGuard + R"(, "generators": [{"ground": 0, "picture": "huge.png"}])"),
                    "/generators/0/picture: 18900 x 18900 cells, more than the 4096"},
        HostileFile{"PictureIsAFolder", Level(kGuard + R"(, "generators": [{"ground": 0, "picture": "."}])"),
                    "/generators/0/picture: cannot read"},
        HostileFile{"MapOfTooManyCells",
                    Level(kGuard + R"(, "generators": [{"ground": 0, "map": )" + Rows(300, 300) + "}]"),
                    "/generators/0/map: 300 x 300 cells, more than the 4096"},
        HostileFile{"GeneratorsPlacingTooMany",
                    Level(kGuard + R"(, "generators": [{"ground": 0, "map": )" + Rows(40, 40) + "}]"),
                    "/generators: would place 1600 objects, more than the 1024"},
        HostileFile{"GroundThinnerThanANavigationCell",
                    R"({"environment": "Day", "ground": [{"position": [0, 0, 0], "size": [10, 1, 0.01]}], )" +
                        kGuard + "}",
                    "/ground/0/size: a ground piece must be at least 0.2 wide and deep"},
        HostileFile{"NoGuards", Level(""), "/guards: a level needs at least one guard"},
        HostileFile{"TenThousandGuardsStacked", Level("\"guards\": " + Guards(10000, 0.1)),
                    "/guards: 10000 guards, more than the 50"},
        HostileFile{"GuardsStackedClose", Level("\"guards\": " + Guards(2, 0.1)),
                    "/guards/1/position: stands within 1 of guard 0"},
        HostileFile{"TooManyPieces",
                    Level(kGuard + ", \"lanterns\": [" + Repeat(R"({"position": [0, 0, 0]}, )", 2500) +
                          R"({"position": [0, 0, 0]}])"),
                    "pieces, more than the 2000"}));

// A FIFO would block the open for ever, /dev/zero would be read until memory runs out.
struct NotAFile {
    // Serves as the entry's name in the folder and as the suffix of the test's name, so it may
    // hold only letters, digits and underscores.
    const char* name;
    const char* problem;
};

class PathThatIsNotAFile : public ::testing::TestWithParam<NotAFile> {
protected:
    // Prepares all the entries for every case. Nothing named "missing" is created, which is what
    // that case relies on.
    void SetUp() override {
        std::filesystem::create_directory(folder / "folder");
        // A fatal check, so the test body is skipped if the FIFO could not be made; its path would
        // otherwise just be a missing one.
        ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0644), 0);
        // The expected message speaks of a character device, so the kind must be judged by the
        // link's target and not by the link.
        std::filesystem::create_symlink("/dev/zero", folder / "zero");
    }
    std::filesystem::path Path() const { return folder / GetParam().name; }
    TempFolder folder;
};

TEST_P(PathThatIsNotAFile, IsRefusedAsALevelScriptOrSaveFileSayingWhatItIs) {
    // The same sentence is expected from all three readers, with the path spelled as it was passed
    // in.
    const std::string expected = Path().string() + ": " + GetParam().problem;
    EXPECT_THAT(LoadLevelFile(Path()).errors, ElementsAre(expected));
    EXPECT_THAT(LoadPlayScriptFile(Path()).errors, ElementsAre(expected));
    // The save file is checked through the running game, which must refuse to start with exit code
    // 2.
    const ProcessResult run = RunGame({"--headless", "--frames", "1", "--save-file", Path().string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.err, HasSubstr(expected));
}

// The lambda names each test after its entry, such as fifo, in place of a bare index.
INSTANTIATE_TEST_SUITE_P(Paths, PathThatIsNotAFile,
                         ::testing::Values(NotAFile{"folder", "is a folder, not a regular file"},
                                           NotAFile{"fifo", "is a FIFO, not a regular file"},
                                           NotAFile{"zero", "is a character device, not a regular file"},
                                           NotAFile{"missing",
                                                    "cannot be opened: No such file or directory"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Needs no folder, unlike the level cases, as the script parser is given only text and a name.
class HostileScript : public ::testing::TestWithParam<HostileFile> {};

TEST_P(HostileScript, IsRefusedWithErrorsNamingTheFile) {
    const ScriptLoad load = ParsePlayScript(GetParam().text, "bad.play.json");
    EXPECT_FALSE(load.script);
    EXPECT_THAT(load.errors, Not(IsEmpty()));
    EXPECT_THAT(load.errors, Each(StartsWith("bad.play.json: ")));
    EXPECT_THAT(load.errors, Contains(HasSubstr(GetParam().problem)));
}

// Paths in the expected problems count steps from 0. In InvalidUtf8 the byte \xc3 announces a
// two-byte character, but \x28 cannot continue one. DeepNesting opens 100000 arrays inside the
// first step, which must end in an error at that step and not in an exhausted stack.
INSTANTIATE_TEST_SUITE_P(
    Scripts, HostileScript,
    ::testing::Values(
        HostileFile{"Empty", "", "not JSON"},
        HostileFile{"TopLevelText", R"("steps")", "/: expected an object, got string"},
        HostileFile{"StepsAsObject", R"({"steps": {"wait": 1}})", "/steps"},
        HostileFile{"StepAsNumber", R"({"steps": [5]})", "/steps/0"},
        HostileFile{"NegativeWait", R"({"steps": [{"wait": -1}]})", "/steps/0"},
        HostileFile{"HugeWait", R"({"steps": [{"wait": 1e300}]})", "/steps/0"},
        HostileFile{"OverflowingSeed", R"({"seed": 1e400, "steps": []})", "number overflow"},
        HostileFile{"SeedAsText", R"({"seed": "x", "steps": []})", "/seed"},
        HostileFile{"DuplicateVerb", R"({"steps": [{"wait": 1, "wait": 2}]})",
                    "/steps/0/wait: key \"wait\" appears twice"},
        HostileFile{"SaveNotARecord", R"({"save": {"coins": "many"}, "steps": []})", "/save/coins"},
        HostileFile{"DeepNesting", "{\"steps\": [" + Repeat("[", 100000) + Repeat("]", 100000) + "]}",
                    "/steps/0"},
        HostileFile{"VeryLongVerb", "{\"steps\": [{\"" + Repeat("v", 1 << 20) + "\": 1}]}", "/steps/0"},
        HostileFile{"InvalidUtf8", "{\"note\": \"\xc3\x28\", \"steps\": []}", "UTF-8"},
        HostileFile{"HugeScreen", R"({"screen": [1e10, 1e10], "steps": []})",
                    "/screen: at most 16384 pixels"}));

}  // namespace
}  // namespace rn::test
