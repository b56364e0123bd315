/*
 * Starts the built game in surroundings that lack something it normally relies on, such as a
 * current folder, a temporary folder or a home. Where the game can carry on it must exit with 0;
 * where it cannot, it must exit with 2 and name the reason on its error output.
 */
#include <gmock/gmock.h>

#include "RunProcess.h"
#include "TempFolder.h"

namespace rn::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// The game started by a shell that first runs `prelude`.
ProcessResult RunGameAfter(const std::string& prelude, const std::string& arguments,
                           const std::map<std::string, std::string>& environment) {
    // Because of exec the game replaces the shell, so the exit code and output are its own. If the
    // prelude fails, the game is not started. The shell splits the text, so paths put into it must
    // not contain spaces.
    return RunProcess("/bin/sh", {"-c", prelude + " && exec " RN_APP_PATH " " + arguments}, environment);
}

TEST(HostileEnvironment, ADeletedCurrentFolderWithHomeUnsetDoesNotStopTheVersion) {
    TempFolder scratch;
    const fs::path gone = scratch / "gone";
    fs::create_directory(gone);
    // The shell removes the folder it is standing in, and the game inherits that vanished folder
    // as its current one.
    const ProcessResult run =
        RunGameAfter("cd " + gone.string() + " && rmdir " + gone.string(), "--version", {{"HOME", ""}});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("ricochet-ninja "));
}

TEST(HostileEnvironment, TmpdirNamingAMissingFolderRefusesAReplayNamingIt) {
    TempFolder scratch;
    WriteFile(scratch / "wait.play.json", R"({"steps": [{"wait": 0.1}]})");
    const ProcessResult run = RunGame({"--headless", "--replay", scratch / "wait.play.json"},
                                      {{"TMPDIR", (scratch / "missing").string()}});
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_THAT(run.err,
                HasSubstr("no folder for temporary files (TMPDIR is " + (scratch / "missing").string()));
}

TEST(HostileEnvironment, ARelativeXdgDataHomeIsIgnoredForTheHomeFolder) {
    TempFolder scratch;
    fs::create_directory(scratch / "cwd");
    const ProcessResult run =
        RunGameAfter("cd " + (scratch / "cwd").string(), "--headless --frames 2",
                     {{"XDG_DATA_HOME", "relative/xdg"}, {"HOME", (scratch / "home").string()}});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(fs::exists(scratch / "home" / ".local" / "share" / "ricochet-ninja" / "log.txt"));
    // Had the relative path been used, it would have been resolved here and left a folder named
    // relative.
    EXPECT_TRUE(fs::is_empty(scratch / "cwd")) << "nothing written below the current folder";
}

// Changing the user and group ids needs the privilege to do so, so this test depends on the
// account it runs under.
TEST(HostileEnvironment, NoHomeAnywhereIsRefusedAskingForADataFolder) {
    // A user id with no entry in the password database, and HOME unset.
    const ProcessResult run = RunProcess(
        "/usr/bin/setpriv",
        {"--reuid=54321", "--regid=54321", "--clear-groups", RN_APP_PATH, "--headless", "--frames", "2"},
        {{"HOME", ""}, {"XDG_DATA_HOME", ""}});
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_THAT(run.err, HasSubstr("no data folder"));
    EXPECT_THAT(run.err, HasSubstr("give one with --data-dir"));
}

}  // namespace
}  // namespace rn::test
