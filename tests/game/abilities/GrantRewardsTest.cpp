/*
 * Follows --grant-rewards from the command line to the reward: arguments become options, options
 * become a GameStart, and StartGame sets the static switch in AdManager. The first test checks
 * that chain alone and drives the engine itself. The parameterised tests run it inside the
 * fixture, once with the switch and once without, then use the game's own requests and buttons and
 * compare the resulting state and the awards heard.
 */
#include "AbilityFixture.h"
#include "app/CommandLine.h"
#include "app/GameStart.h"
#include "app/RunSetup.h"
#include "game/menu/MenuUI.h"
#include "game/player/PlayerInstaller.h"

namespace abilities_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(GrantRewardsSwitch, IsOffUnlessTheCommandLineAsksAndEveryStartSetsIt) {
    rn::test::TempFolder data;
    // True comes first, so the second round also shows that a normal start turns off the static
    // switch the first one left on.
    for (const bool asked : {true, false}) {
        SCOPED_TRACE(asked ? "--grant-rewards" : "a normal start");
        std::vector<std::string> arguments = {"--headless", "--data-dir", data.Path().string()};
        if (asked) {
            arguments.push_back("--grant-rewards");
        }
        const rn::ParseResult parsed = rn::ParseCommandLine(arguments);
        ASSERT_THAT(parsed.error, IsEmpty());
        std::string error;
        const std::optional<rn::GameStart> start = rn::GameStartFrom(parsed.options, nullptr, error);
        ASSERT_TRUE(start) << error;
        rn::StartGame(*start);
        EXPECT_EQ(AdManager::grantRewards, asked);
        // Three frames are enough to get from the loading scene to the menu.
        for (int frame = 0; frame < 3; ++frame) {
            rn::Engine::Get().Tick(1.0f / 60.0f);
        }
        ASSERT_EQ(rn::SceneManager::GetActiveScene().name(), "MenuScene");
        // The menu's reset shows the advertised offers only when rewards are granted.
        EXPECT_EQ(GlobalGameBools::gameInTest, !asked);
        // No fixture cleans up after this test, so each round resets the engine itself before the
        // next start.
        rn::Engine::Get().Reset();
    }
    EXPECT_NE(rn::Usage().find("--grant-rewards"), std::string::npos);
}

// Each reward offered for an advertisement, asked for through the game's own buttons after a start
// with and without --grant-rewards: granted, it reaches its listener at once; otherwise nothing
// is ever granted.
class RewardPaths : public AbilityFixture, public ::testing::WithParamInterface<bool> {
protected:
    bool granted() const { return GetParam(); }

    // The program's start up to the menu, in a build that shows the offers.
    void StartRun(SaveObject stored = Untutored()) {
        std::vector<std::string> arguments = {"--data-dir", data.Path().string()};
        if (granted()) {
            arguments.push_back("--grant-rewards");
        }
        std::string error;
        std::optional<rn::GameStart> start =
            rn::GameStartFrom(rn::ParseCommandLine(arguments).options, nullptr, error);
        ASSERT_TRUE(start) << error;
        start->saveRecord = std::move(stored);
        rn::StartGame(*start);
        // A start without the switch leaves this flag true, as the test above checks, and the
        // advertised offers would stay hidden. The runs without the switch have to click them too.
        GlobalGameBools::gameInTest = false;
        RunFrames(3);
        ASSERT_EQ(rn::SceneManager::GetActiveScene().name(), "MenuScene");
    }
    void StartPlacedRun(SaveObject stored = Untutored()) {
        StartRun(std::move(stored));
        EnterLevel();
        EventSender::playerInstalled.Raise();
        RunFrames(1);
    }

    // The listener's record starts empty in SetUp, so this covers the whole run: exactly one award
    // of this kind, or none at all.
    void ExpectGrantedOnly(AdRewardTipe kind) const {
        if (granted()) {
            EXPECT_THAT(heard.awards, ElementsAre(kind));
        } else {
            EXPECT_THAT(heard.awards, IsEmpty());
        }
    }
};

TEST_P(RewardPaths, FreeGems) {
    StartRun();
    MenuUI& menu = rn::GameObject::Create("MenuUI")->AddComponent<MenuUI>();
    RunFrames(1);
    const int gems = record().allGems;
    menu.FreeGemsRequest();
    // No frame runs between the request and this check, so granted gems must be in the record when
    // the call returns.
    EXPECT_EQ(record().allGems, gems + (granted() ? menu.gemsForAd : 0));
    ExpectGrantedOnly(AdRewardTipe::FreeGams);
}

TEST_P(RewardPaths, FreeScroll) {
    StartPlacedRun();
    Click("OfferKnife");
    Click("RewardFree");
    // The starting record does not hold the Knife scroll, so finding it here can only come from
    // the award.
    EXPECT_EQ(record().FindScrollInfo(ScrollsName::Knife) != nullptr, granted());
    if (granted()) {
        EXPECT_EQ(heard.selected.back(), AbilityTipe::Knife) << "the button selects the scroll's ability";
    }
    ExpectGrantedOnly(AdRewardTipe::FreeScroll);
}

TEST_P(RewardPaths, InfiniteAbilities) {
    StartPlacedRun();
    Click("InfinityAbility");
    Click("RewardYes");
    RunFrames(1);
    EXPECT_EQ(GlobalGameBools::infiniteAbility, granted());
    // The label is empty until a grant, and the thirty seconds start at 00:29, not 00:30.
    EXPECT_EQ(TextOf(offers.infiniteAbility->timerText), granted() ? "00:29" : "");
    ExpectGrantedOnly(AdRewardTipe::InfinityAbility);
}

TEST_P(RewardPaths, NewStartPoint) {
    StartPlacedRun();
    // The fixture's scene has no PlayerInstaller, so the test adds one and gives it a frame before
    // the offer is clicked.
    rn::GameObject::Create("PlayerInstaller")->AddComponent<PlayerInstaller>();
    RunFrames(1);
    Click("ResetPosition");
    Click("RewardYes");
    EXPECT_EQ(heard.reInstalls, granted() ? 1 : 0);
    EXPECT_EQ(GlobalGameBools::reInstantiatePlayer, granted());
    ExpectGrantedOnly(AdRewardTipe::ResetPlayerPosition);
}

TEST_P(RewardPaths, DoubleReward) {
    StartPlacedRun();
    // These events bring the HUD to its reward without a player or an enemy in the scene. The 3.1
    // seconds after them are 186 frames, by which time coinsReward is filled.
    EventSender::enemyInit.Raise(true);
    EventSender::receiveJump.Raise(record().jumps, record().jumps);
    EventSender::enemyInit.Raise(false);
    RunFor(3.1f);
    const int coins = hud.uiUpdateManager->coinsReward;
    // With zero coins, doubled and undoubled would be equal and the check below would prove
    // nothing.
    ASSERT_GT(coins, 0);
    Click("DoubleReward");
    EXPECT_EQ(hud.uiUpdateManager->coinsReward, granted() ? 2 * coins : coins);
    ExpectGrantedOnly(AdRewardTipe::DobleReward);
}

// The generator names each run after its parameter, as in Start/RewardPaths.FreeGems/Normal, so a
// failure tells which start it came from.
INSTANTIATE_TEST_SUITE_P(Start, RewardPaths, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "WithGrantRewards" : "Normal"; });

}  // namespace
}  // namespace abilities_test
