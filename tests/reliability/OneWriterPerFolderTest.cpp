/*
 * Runs real game processes on one shared data folder, with writes to the settings slowed, and
 * checks that the stored coins and gems stay whole and exact. The fixture stores a starting
 * record; each test then writes play scripts, starts one game in the background, waits for a sign
 * of it in the folder, and runs or refuses another in the foreground. Balances come from parsing
 * the file on disk afresh. The background game has to be reaped before the final balances are
 * compared, since until then it may still write.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <thread>

#include "GemPurchases.h"
#include "RunProcess.h"
#include "TempFolder.h"
#include "engine/storage/JsonReader.h"
#include "engine/storage/SettingsStore.h"
#include "game/menu/MenuUI.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveObjectJson.h"

namespace rn::test {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr const char* kClock = "2026-12-23 09:30:00";
constexpr int kCoins = 1000;
constexpr int kGemsPerPurchase = 15;
constexpr int kFolderInUseExitCode = 3;

// Some gem purchases in the menu, then a wait so the game still runs when the second one starts.
std::string PurchasesScript(int purchases, double waitAfter) {
    nlohmann::json steps = {{{"waitForScene", "MenuScene"}}, {{"wait", 2}}};
    for (int purchase = 1; purchase <= purchases; ++purchase) {
        AppendGemPurchases(steps, 1);
        // The reloaded menu, before the next click: on a slow disk a save takes many frames.
        steps.push_back(
            {{"waitFor", "receivData"}, {"payload", {{{"coins", kCoins - purchase * MenuUI::kGemsPrice}}}}});
    }
    steps.push_back({{"wait", waitAfter}});
    return nlohmann::json{{"clock", kClock}, {"screen", {1280, 720}}, {"steps", steps}}.dump(1);
}

// The environment of a game on a slow disk: each byte written to its settings waits this long.
std::map<std::string, std::string> SlowDisk(int microsecondsPerByte) {
    // After whatever is preloaded already (the sanitized build's runtime must come first).
    const char* preloaded = std::getenv("LD_PRELOAD");
    return {{"LD_PRELOAD", (preloaded ? std::string(preloaded) + " " : "") + RN_SLOW_WRITE_SHIM},
            {"RN_SLOW_WRITE_US", std::to_string(microsecondsPerByte)}};
}

// Returns while the game still runs, so the caller must reap the pid with waitpid. The pause adds
// up: at 100 microseconds a byte, 1000 bytes take at least 0.1 s.
pid_t StartReplay(const std::filesystem::path& folder, const std::filesystem::path& script,
                  const std::filesystem::path& output, int microsecondsPerByte) {
    return StartGame({"--headless", "--data-dir", folder, "--replay", script}, output,
                     SlowDisk(microsecondsPerByte));
}

// Tests the condition before the deadline, so it is tried at least once. False means a minute went
// by, and callers must assert on it.
bool WaitUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Usable only for the first game on a folder, as a line left by an earlier run would match too.
bool HasStarted(const std::filesystem::path& folder) {
    return std::filesystem::exists(folder / "log.txt") &&
           ReadFile(folder / "log.txt").find("starting; data folder") != std::string::npos;
}

std::vector<std::string> EntriesContaining(const std::filesystem::path& folder, const std::string& part) {
    std::vector<std::string> found;
    for (const std::string& name : EntryNames(folder)) {
        if (name.find(part) != std::string::npos) {
            found.push_back(name);
        }
    }
    return found;
}

// Coins and gems of the record on disk as the game reads it; nothing when the file is not a whole
// store holding a whole record.
std::optional<std::pair<int, int>> BalancesOnDisk(const std::filesystem::path& folder) {
    std::string syntaxError;
    const std::optional<nlohmann::json> store =
        ParseJson(ReadFile(folder / SettingsStore::kFileName), syntaxError);
    if (!store || !store->is_object() || !store->contains(SaveManager::key)) {
        return std::nullopt;
    }
    std::vector<std::string> problems;
    // The store holds the record as a string that is JSON itself, hence the second parse.
    const std::optional<SaveObject> record =
        SaveObjectFromJson((*store)[SaveManager::key].get<std::string>(), problems);
    return record ? std::optional(std::pair(record->coins, record->allGems)) : std::nullopt;
}

// Reads the store over and over while a game writes it, counting reads that were not whole.
class StoreWatcher {
public:
    // The thread starts inside the initialiser and outlives the parameter, so the folder is
    // captured by copy.
    explicit StoreWatcher(std::filesystem::path folder)
        : thread_([this, folder] {
              while (!stop_) {
                  ++reads_;
                  unwhole_ += BalancesOnDisk(folder) ? 0 : 1;
              }
          }) {}
    // An ASSERT that fails returns early from the test; destroying a thread still joinable would
    // end the whole test program.
    ~StoreWatcher() { Stop(); }
    // May be called twice, by the test and then by the destructor. The counts are final only after
    // it returns.
    void Stop() {
        stop_ = true;
        if (thread_.joinable()) {
            thread_.join();
        }
    }
    int Reads() const { return reads_; }
    int Unwhole() const { return unwhole_; }

private:
    std::atomic<bool> stop_{false};
    std::atomic<int> reads_{0}, unwhole_{0};
    // Declared last so that the flag and counters exist before the thread uses them.
    std::thread thread_;
};

class OneWriterPerFolder : public ::testing::Test {
protected:
    void SetUp() override {
        SettingsStore::OpenCurrent(folder);
        SaveManager::Save(ReturningPlayer(kCoins));
    }
    TempFolder scratch;
    // Must follow scratch, which its initialiser reads.
    const std::filesystem::path folder = scratch / "data";
};

TEST_F(OneWriterPerFolder, ASecondGameIsRefusedAndTheFirstKeepsEveryPurchaseOnASlowDisk) {
    constexpr int kPurchases = 4;
    WriteFile(scratch / "first.play.json", PurchasesScript(kPurchases, 3));
    WriteFile(scratch / "second.play.json", PurchasesScript(kPurchases, 0));
    StoreWatcher watcher(folder);
    const pid_t first = StartReplay(folder, scratch / "first.play.json", scratch / "first.txt", 100);
    // Without this wait the second game could take the folder first and the first be the one
    // refused.
    ASSERT_TRUE(WaitUntil([&] { return HasStarted(folder); })) << ReadFile(scratch / "first.txt");

    const ProcessResult second =
        RunGame({"--headless", "--data-dir", folder, "--replay", scratch / "second.play.json"});
    int status = 0;
    ASSERT_EQ(waitpid(first, &status, 0), first);
    watcher.Stop();

    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadFile(scratch / "first.txt");
    EXPECT_EQ(second.exitCode, kFolderInUseExitCode) << second.err;
    EXPECT_THAT(second.err, HasSubstr("the game is already running with data folder " + folder.string()));
    // Four purchases give 60 gems. The second script buys as well, so any purchase it got through
    // would show here; an unreadable store, being empty, fails too.
    EXPECT_EQ(BalancesOnDisk(folder),
              std::pair(kCoins - kPurchases * MenuUI::kGemsPrice, kPurchases * kGemsPerPurchase));
    // Keeps the next check from passing merely because the watcher hardly ran.
    EXPECT_GT(watcher.Reads(), 100);
    EXPECT_EQ(watcher.Unwhole(), 0) << "a reader saw a short or mixed store";
    EXPECT_THAT(EntriesContaining(folder, ".tmp"), IsEmpty());
    EXPECT_THAT(EntriesContaining(folder, ".corrupt-"), IsEmpty());
}

TEST_F(OneWriterPerFolder, AGameKilledMidWriteFreesTheFolderAndLeavesAWholeRecord) {
    WriteFile(scratch / "buy.play.json", PurchasesScript(3, 0));
    // At 2 ms a byte, the 11 bytes awaited below take at least 22 ms, against a poll every 5 ms.
    const pid_t game = StartReplay(folder, scratch / "buy.play.json", scratch / "out.txt", 2000);
    // Half way through writing a temporary file of its own.
    ASSERT_TRUE(WaitUntil([&] {
        const auto temporaries = EntriesContaining(folder, ".tmp-");
        std::error_code gone;
        // The file may vanish after being listed. file_size then returns the largest value, which
        // passes the comparison, so the error code is checked after it.
        return !temporaries.empty() && std::filesystem::file_size(folder / temporaries[0], gone) > 10 &&
               !gone;
    })) << ReadFile(scratch / "out.txt");
    kill(game, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, 0), game);
    EXPECT_EQ(BalancesOnDisk(folder), std::pair(kCoins, 0)) << "the kill fell in the run's first write";

    WriteFile(scratch / "visit.play.json", PurchasesScript(1, 0));
    const ProcessResult next =
        RunGame({"--headless", "--data-dir", folder, "--replay", scratch / "visit.play.json"});
    EXPECT_EQ(next.exitCode, 0) << next.err;
    // Exactly one purchase, 15 gems: nothing of the killed run is counted.
    EXPECT_EQ(BalancesOnDisk(folder), std::pair(kCoins - MenuUI::kGemsPrice, kGemsPerPurchase));
    EXPECT_THAT(EntriesContaining(folder, ".tmp"), IsEmpty()) << "the killed game's temporary is cleared";
}

}  // namespace
}  // namespace rn::test
