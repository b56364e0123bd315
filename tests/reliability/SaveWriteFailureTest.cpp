#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>

#include "GemPurchases.h"
#include "RunProcess.h"
#include "TempFolder.h"
#include "engine/storage/SettingsStore.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveObjectJson.h"

namespace rn::test {
namespace {

using ::testing::AllOf;
using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::SizeIs;

constexpr int kCoins = 1000;
constexpr const char* kClock = "2026-12-23 09:30:00";

// The menu opened and left alone.
std::string MenuVisitScript() {
    const nlohmann::json steps = {{{"waitForScene", "MenuScene"}}, {{"wait", 2}}};
    return nlohmann::json{{"clock", kClock}, {"steps", steps}}.dump();
}

// Two gem purchases while the folder cannot be written, a long pause in which the test takes the
// obstacle away, and a third purchase that must reach the disk.
std::string PurchasesScript() {
    nlohmann::json steps = nlohmann::json::array();
    const auto buy = [&steps] { AppendGemPurchases(steps, 1); };
    steps.push_back({{"waitForScene", "MenuScene"}});
    steps.push_back({{"wait", 2}});
    buy();
    // The menu shows what the reloaded record says: the purchase, although it was not written.
    steps.push_back({{"waitFor", "receivData"}, {"payload", {{{"coins", kCoins - 50}, {"allGems", 15}}}}});
    buy();
    steps.push_back({{"waitFor", "receivData"}, {"payload", {{{"coins", kCoins - 100}, {"allGems", 30}}}}});
    steps.push_back({{"wait", 60}});
    buy();
    steps.push_back({{"expect", {{"save", "/coins"}, {"value", kCoins - 150}}}});
    return nlohmann::json{{"clock", kClock}, {"screen", {1280, 720}}, {"steps", steps}}.dump(1);
}

// Coins and gems of the stored record.
std::pair<int, int> BalancesOnDisk(const std::filesystem::path& folder) {
    std::vector<std::string> problems;
    const SaveObject record = SaveObjectFromJson(SettingsStore(folder).GetString(SaveManager::key), problems)
                                  .value_or(SaveObject());
    return {record.coins, record.allGems};
}

// What keeps the game from writing its data folder, and how it is taken away again.
struct Obstacle {
    std::string name;
    std::string reason;                                       // strerror of the failing write
    std::function<bool(const std::filesystem::path&)> raise;  // before the start; false: not possible here
    std::function<void()> inChild;                            // between fork and exec
    std::function<void(pid_t, const std::filesystem::path&)> lift;
};

void PrintTo(const Obstacle& obstacle, std::ostream* out) {
    *out << obstacle.name;
}

bool SetImmutable(const std::filesystem::path& folder, bool immutable) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    int flags = 0;
    bool done = fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    if (fd >= 0) {
        close(fd);
    }
    return done;
}

// The tests run as root, for whom permission bits stop nothing: an immutable folder refuses new
// entries even to root, and a file size limit of zero refuses every write as a full disk does.
const Obstacle kReadOnlyFolder{"ReadOnlyFolder", "Operation not permitted",
                               [](const auto& folder) { return SetImmutable(folder, true); }, [] {},
                               [](pid_t, const auto& folder) { SetImmutable(folder, false); }};
const Obstacle kFullDisk{"FullDisk", "File too large", [](const auto&) { return true; },
                         [] {
                             signal(SIGXFSZ, SIG_IGN);
                             rlimit limit{};
                             getrlimit(RLIMIT_FSIZE, &limit);
                             limit.rlim_cur = 0;
                             setrlimit(RLIMIT_FSIZE, &limit);
                         },
                         [](pid_t game, const auto&) {
                             rlimit limit{};
                             prlimit(game, RLIMIT_FSIZE, nullptr, &limit);
                             limit.rlim_cur = limit.rlim_max;
                             prlimit(game, RLIMIT_FSIZE, &limit, nullptr);
                         }};

class SaveWriteFailure : public ::testing::TestWithParam<Obstacle> {};

TEST_P(SaveWriteFailure, KeepsTheRecordInMemoryLogsEachFailedWriteAndStoresItOnTheNextSave) {
    const Obstacle& obstacle = GetParam();
    TempFolder scratch;
    const std::filesystem::path folder = scratch / "data";
    const std::filesystem::path script = scratch / "purchases.play.json";
    WriteFile(script, PurchasesScript());
    SettingsStore::OpenCurrent(folder);
    SaveManager::Save(ReturningPlayer(kCoins));
    // A first visit stores the day's tasks, so the purchases are the only saves of the run below.
    WriteFile(scratch / "visit.play.json", MenuVisitScript());
    ASSERT_EQ(RunGame({"--headless", "--data-dir", folder, "--replay", scratch / "visit.play.json"}).exitCode,
              0);
    if (!obstacle.raise(folder)) {
        GTEST_SKIP() << obstacle.name << " cannot be made on this file system";
    }
    int errPipe[2];
    ASSERT_EQ(pipe(errPipe), 0);
    const pid_t game = fork();
    if (game == 0) {
        dup2(errPipe[1], STDERR_FILENO);
        dup2(open((scratch / "out.txt").c_str(), O_WRONLY | O_CREAT, 0644), STDOUT_FILENO);
        close(errPipe[0]);
        obstacle.inChild();
        execl(RN_APP_PATH, RN_APP_PATH, "--headless", "--data-dir", folder.c_str(), "--replay",
              script.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(errPipe[1]);
    FILE* err = fdopen(errPipe[0], "r");
    std::vector<std::string> saveErrors;
    std::optional<std::pair<int, int>> onDiskWhileBlocked;
    char* line = nullptr;
    std::size_t capacity = 0;
    while (getline(&line, &capacity, err) > 0) {
        const std::string text(line);
        if (text.find("settings not saved") == std::string::npos) {
            continue;
        }
        saveErrors.push_back(text);
        if (saveErrors.size() == 2) {
            onDiskWhileBlocked = BalancesOnDisk(folder);
            obstacle.lift(game, folder);
        }
    }
    free(line);
    fclose(err);
    obstacle.lift(game, folder);  // whatever happened, the temporary folder must be removable
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, 0), game);

    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadFile(scratch / "out.txt");
    EXPECT_THAT(saveErrors,
                AllOf(SizeIs(2), Each(AllOf(HasSubstr("error: settings not saved to " +
                                                      (folder / SettingsStore::kFileName).string()),
                                            HasSubstr(obstacle.reason)))));
    EXPECT_EQ(onDiskWhileBlocked, std::pair(kCoins, 0)) << "the old record must stay while writes fail";
    EXPECT_EQ(BalancesOnDisk(folder), std::pair(kCoins - 150, 45))
        << "the third save stores all three purchases";
    // The log file takes lines again once there is room: the third purchase's at least.
    EXPECT_THAT(ReadFile(folder / "log.txt"), HasSubstr("Кристаллы куплены!"));
}

INSTANTIATE_TEST_SUITE_P(Obstacles, SaveWriteFailure, ::testing::Values(kReadOnlyFolder, kFullDisk),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace rn::test
