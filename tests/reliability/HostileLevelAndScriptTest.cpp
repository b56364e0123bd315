#include <gmock/gmock.h>

#include "TempFolder.h"
#include "game/level/LevelParser.h"
#include "game/replay/PlayScriptParser.h"

namespace rn::test {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

struct HostileFile {
    std::string name;
    std::string text;
    std::string problem;  // part of some error line that says what is wrong
};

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

std::string Level(const std::string& keys) {
    return R"({"environment": "Day", )" + kGround + (keys.empty() ? "" : ", " + keys) + "}";
}

class HostileLevel : public ::testing::TestWithParam<HostileFile> {
protected:
    TempFolder folder;
};

TEST_P(HostileLevel, IsRefusedWithErrorsNamingTheFile) {
    WriteFile(folder / "not-a-picture.png", "GIF89a but not really");
    const LevelLoad load = ParseLevel(GetParam().text, folder.Path(), "bad.json");
    EXPECT_FALSE(load.level);
    EXPECT_THAT(load.errors, Not(IsEmpty()));
    EXPECT_THAT(load.errors, Each(StartsWith("bad.json: ")));
    EXPECT_THAT(load.errors, Contains(HasSubstr(GetParam().problem)));
}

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
                    "/generators/0/picture: cannot read"}));

TEST(HostileLevelFile, ThatIsAFolderOrMissingIsRefusedByName) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "05.json");
    for (const std::filesystem::path& file : {folder / "05.json", folder / "06.json"}) {
        const LevelLoad load = LoadLevelFile(file);
        EXPECT_FALSE(load.level);
        EXPECT_THAT(load.errors, Contains(StartsWith(file.string() + ": ")));
    }
}

class HostileScript : public ::testing::TestWithParam<HostileFile> {};

TEST_P(HostileScript, IsRefusedWithErrorsNamingTheFile) {
    const ScriptLoad load = ParsePlayScript(GetParam().text, "bad.play.json");
    EXPECT_FALSE(load.script);
    EXPECT_THAT(load.errors, Not(IsEmpty()));
    EXPECT_THAT(load.errors, Each(StartsWith("bad.play.json: ")));
    EXPECT_THAT(load.errors, Contains(HasSubstr(GetParam().problem)));
}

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
        HostileFile{"InvalidUtf8", "{\"note\": \"\xc3\x28\", \"steps\": []}", "UTF-8"}));

}  // namespace
}  // namespace rn::test
