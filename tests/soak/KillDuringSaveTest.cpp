#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "TempFolder.h"
#include "engine/storage/JsonReader.h"
#include "engine/storage/SettingsStore.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveObjectJson.h"

namespace rn::test {
namespace {

// Buys in a loop as the menu does (coins up, experience kept in step), saving after every purchase,
// until it is killed.
[[noreturn]] void PurchaseForever(const std::filesystem::path& folder) {
    SettingsStore::OpenCurrent(folder);
    SaveObject record = SaveManager::Load();
    for (int purchase = 0; purchase < 1000000; ++purchase) {
        ++record.coins;
        record.expPoints = 2 * record.coins;
        SaveManager::Save(record);
    }
    _exit(0);
}

// The coins of the stored record; fails the test when the file is torn, empty or not a whole record.
int StoredCoins(const std::filesystem::path& file) {
    std::string syntax;
    const std::optional<nlohmann::json> settings = ParseJson(ReadFile(file), syntax);
    EXPECT_TRUE(settings && settings->is_object() && settings->contains(SaveManager::key)) << syntax;
    if (!settings || !settings->is_object() || !settings->contains(SaveManager::key)) {
        return -1;
    }
    std::vector<std::string> problems;
    const auto record = SaveObjectFromJson((*settings)[SaveManager::key].get<std::string>(), problems);
    EXPECT_TRUE(record) << ::testing::PrintToString(problems);
    if (!record) {
        return -1;
    }
    EXPECT_EQ(record->expPoints, 2 * record->coins) << "a record mixing two saves";
    return record->coins;
}

TEST(KillDuringSave, TheStoreAlwaysHoldsTheOldOrTheNewWholeRecord) {
    TempFolder folder;
    const std::filesystem::path file = folder / SettingsStore::kFileName;
    std::mt19937 random(20261223);
    std::uniform_int_distribution<int> delayMicroseconds(0, 20000);
    int coins = 0;
    int cyclesThatSaved = 0;
    for (int cycle = 0; cycle < 1000 && !HasFailure(); ++cycle) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            PurchaseForever(folder.Path());
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (!std::filesystem::exists(file)) {
            ASSERT_EQ(coins, 0) << "the store vanished after cycle " << cycle;
            continue;
        }
        const int stored = StoredCoins(file);
        ASSERT_GE(stored, coins) << "cycle " << cycle << " lost saved purchases";
        cyclesThatSaved += stored > coins ? 1 : 0;
        coins = stored;
    }
    // Most kills must land while purchases are being saved, or the test shows nothing.
    EXPECT_GT(cyclesThatSaved, 500);
    std::cout << "purchases kept: " << coins << ", cycles that saved: " << cyclesThatSaved << "\n";
}

}  // namespace
}  // namespace rn::test
