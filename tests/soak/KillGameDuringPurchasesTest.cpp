#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "GemPurchases.h"
#include "TempFolder.h"
#include "engine/storage/SettingsStore.h"
#include "game/menu/MenuUI.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveObjectJson.h"

namespace rn::test {
namespace {

constexpr const char* kClock = "2026-12-23 09:30:00";
constexpr int kPurchasesPerRun = 200;
constexpr int kGemsPerPurchase = 15;  // the menu's gemsForAd as shipped

// The menu's gem purchase over and over.
std::string BuyGemsScript() {
    nlohmann::json steps = {{{"waitForScene", "MenuScene"}}, {{"wait", 2}}};
    AppendGemPurchases(steps, kPurchasesPerRun);
    return nlohmann::json{{"clock", kClock}, {"screen", {1280, 720}}, {"steps", steps}}.dump(1);
}

// The record in the folder's store as the game reads it; fails the test when there is none or it
// does not read as a whole record.
std::optional<SaveObject> StoredRecord(const std::filesystem::path& folder) {
    const SettingsStore store(folder);
    EXPECT_TRUE(store.HasKey(SaveManager::key)) << "no record in " << store.FilePath();
    std::vector<std::string> problems;
    std::optional<SaveObject> record = SaveObjectFromJson(store.GetString(SaveManager::key), problems);
    EXPECT_TRUE(record) << ::testing::PrintToString(problems);
    return record;
}

// The record after that many more gem purchases, as a text so a failure shows what differs. The
// level count is left out: every start counts the shipped levels afresh.
std::string AfterPurchases(SaveObject record, int purchases) {
    record.coins -= purchases * MenuUI::kGemsPrice;
    record.allGems += purchases * kGemsPerPurchase;
    record.totalLevelsNumber = 0;
    return SaveObjectToJson(record);
}

pid_t StartGame(const std::filesystem::path& folder, const std::filesystem::path& script) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execl(RN_APP_PATH, RN_APP_PATH, "--headless", "--data-dir", folder.c_str(), "--replay",
              script.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// Each lane is its own data folder played by one game after another, each killed at a random
// moment; lanes run side by side under ctest --parallel.
class KillGameDuringPurchases : public ::testing::TestWithParam<int> {};

TEST_P(KillGameDuringPurchases, TheStoreAlwaysHoldsTheOldOrTheNewWholeRecord) {
    constexpr int kCycles = 250;
    TempFolder scratch;
    const std::filesystem::path folder = scratch / "data";
    const std::filesystem::path script = scratch / "buy-gems.play.json";
    WriteFile(script, BuyGemsScript());
    SettingsStore::OpenCurrent(folder);
    SaveManager::Save(ReturningPlayer(50'000'000));

    // A run lasts about as long as a whole unkilled run, measured first, so most kills fall
    // while the menu is buying and saving.
    const auto runStart = std::chrono::steady_clock::now();
    const pid_t whole = StartGame(folder, script);
    int status = 0;
    ASSERT_EQ(waitpid(whole, &status, 0), whole);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the purchase script fails on its own";
    const auto wholeRun =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - runStart);
    std::optional<SaveObject> seen = StoredRecord(folder);
    ASSERT_TRUE(seen);
    // The first menu also hands out the day's tasks, so only the balances are known beforehand.
    const SaveObject start = ReturningPlayer(50'000'000);
    ASSERT_EQ(
        std::pair(seen->coins, seen->allGems),
        std::pair(start.coins - kPurchasesPerRun * MenuUI::kGemsPrice, kPurchasesPerRun * kGemsPerPurchase))
        << "an unkilled run buys every time";

    std::mt19937 random(20261223u + static_cast<unsigned>(GetParam()));
    std::uniform_int_distribution<long> delay(0, wholeRun.count());
    int cyclesThatBought = 0;
    int purchasesKept = 0;
    for (int cycle = 0; cycle < kCycles && !HasFailure(); ++cycle) {
        const pid_t game = StartGame(folder, script);
        ASSERT_GT(game, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        kill(game, SIGKILL);
        ASSERT_EQ(waitpid(game, &status, 0), game);
        const std::optional<SaveObject> stored = StoredRecord(folder);
        ASSERT_TRUE(stored) << "cycle " << cycle;
        const int purchases = (seen->coins - stored->coins) / MenuUI::kGemsPrice;
        ASSERT_EQ(AfterPurchases(*stored, 0), AfterPurchases(*seen, purchases))
            << "cycle " << cycle
            << ": the stored record is neither the one before the run nor one the run saved";
        ASSERT_GE(purchases, 0) << "cycle " << cycle << " lost saved purchases";
        ASSERT_LE(purchases, kPurchasesPerRun) << "cycle " << cycle;
        cyclesThatBought += purchases > 0 ? 1 : 0;
        purchasesKept += purchases;
        seen = stored;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        EXPECT_THAT(entry.path().filename().string(), ::testing::Not(::testing::HasSubstr(".corrupt-")))
            << "the game found its own store unreadable";
    }
    // Most kills must land while the menu buys, or the test shows nothing.
    EXPECT_GT(cyclesThatBought, kCycles / 2);
    std::cout << "whole run " << wholeRun.count() / 1000 << " ms; " << cyclesThatBought << " of " << kCycles
              << " killed runs had bought, " << purchasesKept << " purchases kept\n";
}

INSTANTIATE_TEST_SUITE_P(Lanes, KillGameDuringPurchases, ::testing::Range(0, 4));

}  // namespace
}  // namespace rn::test
