#include <gmock/gmock.h>
#include <unistd.h>

#include "RunProcess.h"
#include "TempFolder.h"
#include "engine/storage/SettingsStore.h"

namespace rn::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// A settings file left owned by another user (root, after one run with sudo), and the player's next
// run: the game may not read it, so it must neither move it nor write a fresh record over it. The
// tests run as root, so the game runs without the capabilities that let root read any file.
TEST(SettingsWithoutPermission, StayWhereTheyAreAndTheGameRunsWithoutSavingSayingSoOnce) {
    TempFolder scratch;
    const fs::path folder = scratch / "data";
    const fs::path file = folder / SettingsStore::kFileName;
    fs::create_directory(folder);
    const std::string record = R"({"QornSaveData": "{\"coins\": 100000}"})";
    WriteFile(file, record);
    fs::permissions(file, fs::perms(0600));
    ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);

    const ProcessResult run =
        RunProcess("/usr/bin/setpriv", {"--bounding-set", "-dac_override,-dac_read_search", RN_APP_PATH,
                                        "--headless", "--frames", "120", "--data-dir", folder.string()});

    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Count(run.err, "settings file " + file.string()), 1) << run.err;
    EXPECT_THAT(run.err, HasSubstr("cannot be opened: Permission denied; it is left where it is and the game "
                                   "runs without saving"));
    EXPECT_EQ(Count(run.err, "settings not saved"), 0) << "the reason is given once, not at every save";
    EXPECT_EQ(ReadFile(file), record);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0600));
    for (const auto& entry : fs::directory_iterator(folder)) {
        EXPECT_THAT(entry.path().filename().string(), ::testing::Not(HasSubstr("settings.json.")))
            << "nothing set aside or written beside it";
    }
}

}  // namespace
}  // namespace rn::test
