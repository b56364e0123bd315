/*
 * Holds the real source tree to the include table in docs/architecture.md, then tries the rule
 * functions on small invented input. The first two tests read the page from disk, and one of them
 * also walks src/ and hands each source file to the checker as a path and its text. The last two
 * tests touch no files, so a failure there points at the rule functions rather than at the page or
 * the game's includes.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "IncludeRules.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A file that can't be opened reads as empty text; for the architecture page that surfaces as the
// "no table" problem.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::filesystem::path kSource = RN_SOURCE_DIR;

std::vector<SourceFile> EverySourceFile() {
    std::vector<SourceFile> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kSource / "src")) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp")) {
            // Table rows and include lines are written relative to src/ with forward slashes, so
            // the path takes the same form on every platform.
            files.push_back({std::filesystem::relative(entry.path(), kSource / "src").generic_string(),
                             ReadText(entry.path())});
        }
    }
    return files;
}

IncludeRules TheArchitecturePagesRules() {
    return ReadIncludeRules(ReadText(kSource / "docs/architecture.md"));
}

TEST(FolderLayers, EveryIncludeOfTheGameIsOneItsFoldersRowAllows) {
    const IncludeRules rules = TheArchitecturePagesRules();
    ASSERT_THAT(rules.problems, IsEmpty());
    // A table with only its header gives no problems and no rows; stopping here avoids reporting
    // each source file as lacking a row.
    ASSERT_FALSE(rules.mayInclude.empty());
    EXPECT_THAT(IncludesBreakingTheRules(rules, EverySourceFile()), IsEmpty());
}

TEST(FolderLayers, TheTableLetsNoFoldersIncludeOneAnotherRoundInACircle) {
    EXPECT_THAT(CirclesIn(TheArchitecturePagesRules()), IsEmpty());
}

constexpr const char* kSmallPage = R"(Some words.
<!-- include rules -->
| folder | may include | why |
|---|---|---|
| engine | — | knows nothing of the game |
| game/frame | engine | |
| game/hud | engine, game/frame | |
<!-- end include rules -->
)";

TEST(IncludeRules, NameTheFileLineAndIncludeThatBreaksARowAndFilesWithoutARow) {
    const IncludeRules rules = ReadIncludeRules(kSmallPage);
    ASSERT_THAT(rules.problems, IsEmpty());
    const std::vector<SourceFile> files = {
        {"game/hud/Counter.cpp",
         "#include \"game/hud/Counter.h\"\n#include \"game/frame/EventSender.h\"\n"
         "#include <vector>\n#include \"engine/core/Log.h\"\n"},
        {"game/frame/Hub.h", "#pragma once\n\n#include \"game/hud/Counter.h\"\n"},
        {"engine/core/Log.cpp", "  #  include \"game/frame/Hub.h\"\n"},
        {"game/menu/Tabs.cpp", ""},
    };
    EXPECT_THAT(IncludesBreakingTheRules(rules, files),
                ElementsAre("game/frame/Hub.h:3: game/frame may not include game/hud/Counter.h",
                            "engine/core/Log.cpp:1: engine may not include game/frame/Hub.h",
                            "game/menu/Tabs.cpp: its folder has no row in the table"));
}

TEST(IncludeRules, FindACircleOfRowsAndAPageWithoutATable) {
    IncludeRules rules;
    // The search starts at game/a, the first key of the map, and reports the circle once, not
    // again from game/b or game/c.
    rules.mayInclude = {
        {"game/a", {"game/b"}}, {"game/b", {"game/c"}}, {"game/c", {"game/a"}}, {"game/d", {}}};
    EXPECT_THAT(CirclesIn(rules), ElementsAre("game/a -> game/b -> game/c -> game/a"));
    EXPECT_THAT(ReadIncludeRules("no rules here").problems, ElementsAre(::testing::HasSubstr("no table")));
}

}  // namespace
