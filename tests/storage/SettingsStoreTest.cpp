/*
 * Runs SettingsStore on real temporary folders and compares what it answers from memory with what
 * reaches the disk. The usual path is to prepare the folder, construct a store, which reads
 * settings.json, change keys, call Save, and open another store on the same folder to see what
 * lasted. A LogCapture has to be alive before the step whose error lines are counted. Counting
 * files by name prefix then reveals leftovers and aside copies.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "TempFolder.h"
#include "engine/storage/SettingsStore.h"

namespace rn::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::SizeIs;

// The order of the result is whatever directory_iterator gives, so callers compare counts or
// contents, not positions. The prefix "settings.json" matches the file itself and its ".corrupt-"
// copies too, so a count of 1 means nothing lies beside it.
std::vector<fs::path> FilesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(prefix)) {
            found.push_back(entry.path());
        }
    }
    return found;
}

TEST(SettingsStore, KeepsTextsAcrossReopeningOnlyAfterSave) {
    TempFolder folder;
    {
        SettingsStore store(folder.Path());
        EXPECT_FALSE(store.HasKey("QornSaveData"));
        // A missing key reads as empty text, so it takes HasKey to tell that it is absent.
        EXPECT_EQ(store.GetString("QornSaveData"), "");
        EXPECT_TRUE(store.SetString("QornSaveData", R"({"coins":5})"));
        // Key and value are both outside ASCII, to check that UTF-8 survives the round trip on
        // either side.
        EXPECT_TRUE(store.SetString("Открыт", "новый свиток"));
        EXPECT_TRUE(store.SetString("gone", "x"));
        store.DeleteKey("gone");
        store.DeleteKey("never there");
        EXPECT_FALSE(fs::exists(folder / "settings.json")) << "nothing reaches the disk before Save";
        ASSERT_TRUE(store.Save());
    }
    SettingsStore reopened(folder.Path());
    EXPECT_EQ(reopened.GetString("QornSaveData"), R"({"coins":5})");
    EXPECT_EQ(reopened.GetString("Открыт"), "новый свиток");
    EXPECT_FALSE(reopened.HasKey("gone"));
    EXPECT_THAT(FilesStartingWith(folder.Path(), "settings.json"), SizeIs(1)) << "no temporary file left";
}

TEST(SettingsStore, RefusesTextThatIsNotUtf8) {
    TempFolder folder;
    LogCapture capture;
    SettingsStore store(folder.Path());
    ASSERT_TRUE(store.SetString("key", "kept"));
    // The byte 0xff occurs nowhere in valid UTF-8. A refusal logs one line, keeps the earlier
    // value and must not spoil the later Save.
    EXPECT_FALSE(store.SetString("key", std::string("\xff\xfe", 2)));
    EXPECT_EQ(store.GetString("key"), "kept");
    EXPECT_THAT(capture.lines, SizeIs(1));
    EXPECT_TRUE(store.Save());
}

// One bad settings.json: `name` becomes the test's suffix, `contents` the exact bytes on disk, and
// `problem` a piece of text the logged line must contain.
struct UnreadableFile {
    const char* name;
    std::string contents;
    const char* problem;
};

class UnreadableSettingsFile : public ::testing::TestWithParam<UnreadableFile> {};

TEST_P(UnreadableSettingsFile, IsMovedAsideUntouchedAndTheStoreStartsEmpty) {
    TempFolder folder;
    WriteFile(folder / "settings.json", GetParam().contents);
    LogCapture capture;
    SettingsStore store(folder.Path());

    EXPECT_FALSE(store.HasKey("QornSaveData"));
    ASSERT_THAT(capture.lines, SizeIs(1));
    EXPECT_THAT(capture.lines[0], HasSubstr((folder / "settings.json").string()));
    EXPECT_THAT(capture.lines[0], HasSubstr(GetParam().problem));
    const auto aside = FilesStartingWith(folder.Path(), "settings.json.corrupt-");
    ASSERT_THAT(aside, SizeIs(1));
    EXPECT_EQ(ReadFile(aside[0]), GetParam().contents);

    // With the bad file moved away its name is free again, so this save writes a new settings.json
    // and must not touch the copy.
    store.SetString("QornSaveData", "{}");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(ReadFile(aside[0]), GetParam().contents) << "the aside copy survives later saves";
    EXPECT_EQ(SettingsStore(folder.Path()).GetString("QornSaveData"), "{}");
}

// The first three cases fail in parsing; "Truncated" stops inside a string. The last two are valid
// JSON of the wrong shape, so the log names the type found, and a single value that is not text
// rejects the whole file. The lambda turns `name` into the test name, so it may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableSettingsFile,
    ::testing::Values(UnreadableFile{"Garbage", "QornSaveData=1", "not JSON"},
                      UnreadableFile{"Empty", "", "not JSON"},
                      UnreadableFile{"Truncated", R"({"QornSaveData": "{\"coi)", "not JSON"},
                      UnreadableFile{"NotAnObject", R"(["QornSaveData"])", "found array"},
                      UnreadableFile{"ValueNotText", R"({"QornSaveData": {"coins": 5}})",
                                     "\"QornSaveData\" is object, not a text"}),
    [](const auto& info) { return info.param.name; });

TEST(SettingsStore, TwoUnreadableFilesInARowKeepBothAsideCopies) {
    TempFolder folder;
    LogCapture capture;
    WriteFile(folder / "settings.json", "first");
    SettingsStore first(folder.Path());
    // The first store has already moved "first" away, so this writes a new file. The second move
    // must choose another name, or one copy would replace the other.
    WriteFile(folder / "settings.json", "second");
    SettingsStore second(folder.Path());
    const auto aside = FilesStartingWith(folder.Path(), "settings.json.corrupt-");
    ASSERT_THAT(aside, SizeIs(2));
    EXPECT_NE(ReadFile(aside[0]), ReadFile(aside[1]));
}

TEST(SettingsStore, FolderThatIsAFileFailsTheWriteAndTheNextWriteRetries) {
    TempFolder folder;
    const fs::path dataFolder = folder / "data";
    LogCapture capture;
    // The folder does not exist yet, and opening the store must not log that: the single line
    // counted below belongs to the failed Save.
    SettingsStore store(dataFolder);
    store.SetString("QornSaveData", "one");
    WriteFile(dataFolder, "a file where the folder should be");

    EXPECT_FALSE(store.Save());
    ASSERT_THAT(capture.lines, SizeIs(1));
    EXPECT_THAT(capture.lines[0], HasSubstr((dataFolder / "settings.json").string()));
    EXPECT_EQ(store.GetString("QornSaveData"), "one") << "the change stays in memory";

    // With the obstacle gone, Save has to create the folder itself and write "one" from the failed
    // attempt along with "two".
    fs::remove(dataFolder);
    store.SetString("other", "two");
    ASSERT_TRUE(store.Save());
    SettingsStore reopened(dataFolder);
    EXPECT_EQ(reopened.GetString("QornSaveData"), "one");
    EXPECT_EQ(reopened.GetString("other"), "two");
}

TEST(SettingsStore, FailedWriteLeavesTheOldFileAsItWas) {
    TempFolder folder;
    {
        SettingsStore store(folder.Path());
        store.SetString("QornSaveData", "old");
        ASSERT_TRUE(store.Save());
    }
    const std::string before = ReadFile(folder / "settings.json");
    // A full disk, in a child so the limit stays there.
    const pid_t child = fork();
    if (child == 0) {
        // Going over the file size limit raises SIGXFSZ, which kills the process by default.
        // Ignored, it lets the write fail with an error that Save can report.
        signal(SIGXFSZ, SIG_IGN);
        // A soft limit of 0 still allows creating an empty file but not writing a byte into it, so
        // a leftover temporary file is possible and is checked for below.
        const rlimit none{0, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &none);
        SettingsStore store(folder.Path());
        store.SetString("QornSaveData", "new");
        // _exit skips destructors, so the child does not remove the TempFolder the parent still
        // needs. Exit code 1 means Save returned false, while a crash fails the WIFEXITED check.
        _exit(store.Save() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "the save must report the failure";
    EXPECT_EQ(ReadFile(folder / "settings.json"), before);
    EXPECT_THAT(FilesStartingWith(folder.Path(), "settings.json"), SizeIs(1)) << "no temporary file left";
}

TEST(SettingsStore, APathThatIsNotAFileStaysAndNothingIsSaved) {
    TempFolder folder;
    fs::create_directory(folder / "settings.json");
    LogCapture capture;
    SettingsStore store(folder.Path());
    store.SetString("QornSaveData", "{}");

    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.Save());
    // One line covers the constructor and both failed saves together.
    ASSERT_THAT(capture.lines, SizeIs(1)) << "said once";
    EXPECT_THAT(capture.lines[0], HasSubstr("is a folder, not a regular file; it is left where it is"));
    EXPECT_TRUE(fs::is_directory(folder / "settings.json"));
    EXPECT_THAT(FilesStartingWith(folder.Path(), "settings.json"), SizeIs(1));
}

TEST(SettingsStore, FileIsAJsonObjectOfTexts) {
    TempFolder folder;
    SettingsStore store(folder.Path());
    store.SetString("b", "2");
    store.SetString("a", "1");
    ASSERT_TRUE(store.Save());
    // Comparing parsed documents ignores key order and spacing, so the test fixes the content of
    // the file and not its layout.
    const auto document = nlohmann::json::parse(ReadFile(folder / "settings.json"));
    EXPECT_EQ(document, nlohmann::json({{"a", "1"}, {"b", "2"}}));
}

}  // namespace
}  // namespace rn::test
