#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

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

constexpr int kCoins = 100'000;
constexpr int kPurchasesPerGame = 3;
constexpr int kGemsPerPurchase = 15;
constexpr int kFolderInUse = 3;

// How many races: a few in the suite, RN_RACES=1000 for the long run.
int Races() {
    const char* races = std::getenv("RN_RACES");
    return races ? std::max(1, std::atoi(races)) : 10;
}

std::string BuyGemsScript() {
    nlohmann::json steps = {{{"waitForScene", "MenuScene"}}, {{"wait", 2}}};
    for (int purchase = 1; purchase <= kPurchasesPerGame; ++purchase) {
        AppendGemPurchases(steps, 1);
        steps.push_back(
            {{"waitFor", "receivData"}, {"payload", {{{"allGems", purchase * kGemsPerPurchase}}}}});
    }
    return nlohmann::json{{"clock", "2026-12-23 09:30:00"}, {"screen", {1280, 720}}, {"steps", steps}}.dump();
}

// Coins and gems of the stored record read as the game reads it, or nothing when it is not whole.
std::optional<std::pair<int, int>> Balances(const std::filesystem::path& folder) {
    std::string syntax;
    const auto store = ParseJson(ReadFile(folder / SettingsStore::kFileName), syntax);
    if (!store || !store->is_object() || !store->contains(SaveManager::key)) {
        return std::nullopt;
    }
    std::vector<std::string> problems;
    const auto record = SaveObjectFromJson((*store)[SaveManager::key].get<std::string>(), problems);
    return record ? std::optional(std::pair(record->coins, record->allGems)) : std::nullopt;
}

// Two games started at the same moment on one fresh folder, each buying gems. Whichever order
// they come in, every purchase of a game that ran is in the record, and one that could not run
// said so: none is lost and the store is never short.
TEST(RacingGames, TwoGamesStartedAtOnceNeverLoseAPurchase) {
    TempFolder scratch;
    WriteFile(scratch / "buy.play.json", BuyGemsScript());
    int refused = 0;
    for (int race = 0; race < Races() && !HasFailure(); ++race) {
        const std::filesystem::path folder = scratch / ("race-" + std::to_string(race));
        SettingsStore::OpenCurrent(folder);
        SaveManager::Save(ReturningPlayer(kCoins));
        int games[2];
        for (int i = 0; i < 2; ++i) {
            games[i] = StartGame({"--headless", "--data-dir", folder.string(), "--replay",
                                  (scratch / "buy.play.json").string()},
                                 (scratch / ("out-" + std::to_string(i) + ".txt")).string());
        }
        int ran = 0;
        for (int i = 0; i < 2; ++i) {
            int status = 0;
            ASSERT_EQ(waitpid(games[i], &status, 0), games[i]);
            ASSERT_TRUE(WIFEXITED(status)) << "race " << race;
            const int code = WEXITSTATUS(status);
            ASSERT_TRUE(code == 0 || code == kFolderInUse)
                << "race " << race << " exit " << code << "\n"
                << ReadFile(scratch / ("out-" + std::to_string(i) + ".txt"));
            ran += code == 0 ? 1 : 0;
            refused += code == kFolderInUse ? 1 : 0;
        }
        const int purchases = ran * kPurchasesPerGame;
        ASSERT_EQ(Balances(folder),
                  std::pair(kCoins - purchases * MenuUI::kGemsPrice, purchases * kGemsPerPurchase))
            << "race " << race << ": " << ran << " games ran";
        std::filesystem::remove_all(folder);
    }
    std::cout << Races() << " races, " << refused << " second games refused the folder\n";
}

}  // namespace
}  // namespace rn::test
