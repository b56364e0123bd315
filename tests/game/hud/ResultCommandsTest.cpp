/*
 * Brings a level to its result screen, presses a button there and checks what the command banks,
 * saves and loads. FinishLevel does the playing and Click sets off the command; each save then
 * lands in `heard.saved`, whose size tells how often the game saved and whose first element is
 * compared with the expected record. Scenes change as frames run, so RunFrames comes before a look
 * at the active scene or the new HUD. One test sends the command while the level still runs and so
 * does without FinishLevel.
 */
#include "HudFixture.h"
#include "game/frame/EventSender.h"
#include "game/hud/PromptNumber.h"

namespace hud_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class ResultCommands : public HudFixture {
protected:
    // A level of one guard on record level `level`, won or lost, with the result screen up.
    void FinishLevel(int level, bool win) {
        record().currentLevel = level;
        // The level starts out with three stars, so a command that writes a worse result can be
        // seen to lower them.
        record().UpdateLevelList(level, 3, false, false);
        StartLevelWith(2);
        if (GlobalGameBools::trainLevel) {
            EventSender::receivePrompt.Raise(kPromptCount);  // the training's lessons are over
        }
        // With two guards, one defeat never ends the level. A second one wins it; ending a move
        // with none left loses it, with the first guard's earnings kept.
        DefeatGuard();
        if (win) {
            DefeatGuard();
        } else {
            EndMove(0);
        }
        WaitForResult();
        // Only the sounds are dropped. `heard.saved` stays as it is, so a test that later finds
        // one save also knows that finishing the level made none.
        heard.sounds.clear();
    }
    // Invokes the listeners directly, so even a button that is not interactable runs its command.
    // The refused Next after a loss can only be tested this way.
    static void Click(const rn::Ref<rn::Button>& button) { button->onClick().Invoke(); }
};

TEST_F(ResultCommands, MenuAfterALossBanksTheEarningsWritesNoStarsAndKeepsTheLevel) {
    record().coins = 40;
    record().allGems = 3;
    FinishLevel(2, false);
    Click(buttons().menu);

    EXPECT_THAT(heard.sounds, IsEmpty()) << "a lost level leaves quietly";
    // Stops the test here if nothing was saved, before the first element is read.
    ASSERT_THAT(heard.saved, SizeIs(1));
    const SaveObject& saved = heard.saved[0];
    EXPECT_EQ(saved.coins, 40 + 50);
    EXPECT_EQ(saved.allGems, 3 + 5);
    EXPECT_EQ(saved.currentLevel, 2);
    // The last field turns true once a level has been finished, even by a loss; a level that has
    // just been opened has false there.
    EXPECT_EQ(*saved.FindLevelInfo(2), LevelInfo(2, 0, false, true))
        << "the last finish replaces a better one";
    EXPECT_EQ(saved.FindLevelInfo(3), nullptr);
    EXPECT_EQ(saved.FindTask("Stars")->currentDaily, 0);
    EXPECT_EQ(saved.FindTask("Gems")->currentDaily, 5);
    EXPECT_EQ(saved.FindTask("Enemies")->currentDaily, 1);
    RunFrames(1);
    EXPECT_EQ(ActiveScene(), "MenuScene");
}

TEST_F(ResultCommands, MenuAfterAWinOpensAndMovesToTheNextLevel) {
    FinishLevel(4, true);
    // Set between the finish and the click, so the command has to carry the value over when it
    // rewrites the entry.
    record().FindLevelInfo(4)->scrollFound = true;
    Click(buttons().menu);
    EXPECT_THAT(heard.sounds, ElementsAre(SoundTipe::ButtonSound));
    ASSERT_THAT(heard.saved, SizeIs(1));
    EXPECT_EQ(heard.saved[0].currentLevel, 5) << "even past the last level";
    EXPECT_EQ(*heard.saved[0].FindLevelInfo(4), LevelInfo(4, 3, true, true)) << "a found scroll stays found";
    EXPECT_EQ(*heard.saved[0].FindLevelInfo(5), LevelInfo(5, 0, false, false));
    EXPECT_EQ(heard.saved[0].coins, 150);
}

TEST_F(ResultCommands, RestartAfterAWinStoresNothingAndPlaysTheLevelAgain) {
    record().coins = 40;
    FinishLevel(1, true);
    // Lowered after the finish, so the three stars found below can only come from the restart
    // command.
    record().FindLevelInfo(1)->stars = 1;
    Click(buttons().restart);
    EXPECT_THAT(heard.sounds, ElementsAre(SoundTipe::ButtonSound));
    EXPECT_THAT(heard.saved, IsEmpty());
    EXPECT_EQ(record().coins, 40);
    EXPECT_EQ(*record().FindLevelInfo(1), LevelInfo(1, 3, false, true)) << "changed in memory only";
    EXPECT_TRUE(record().taskInfos.empty());

    // The scene is loaded anew in these frames, and `hud()` then gives the HUD of the new one. Its
    // 40 coins show that the 150 just earned are gone.
    RunFrames(2);
    EXPECT_EQ(ActiveScene(), "GameScene");
    EXPECT_FALSE(Shown(hud().canvasGameOver)) << "a fresh HUD";
    EXPECT_EQ(hud().coinsReward, 0);
    EXPECT_EQ(TextOf(hud().coins), "40");
}

TEST_F(ResultCommands, NextOpensTheNextLevelBanksAndReloads) {
    FinishLevel(1, true);
    Click(buttons().next);
    EXPECT_THAT(heard.sounds, ElementsAre(SoundTipe::ButtonSound));
    ASSERT_THAT(heard.saved, SizeIs(1));
    EXPECT_EQ(heard.saved[0].currentLevel, 2);
    EXPECT_EQ(*heard.saved[0].FindLevelInfo(1), LevelInfo(1, 3, false, true));
    EXPECT_EQ(*heard.saved[0].FindLevelInfo(2), LevelInfo(2, 0, false, false));
    EXPECT_EQ(heard.saved[0].coins, 150);
    RunFrames(2);
    EXPECT_EQ(ActiveScene(), "GameScene");
    // Levels count from 0 in the record and from 1 on the screen: `currentLevel` 2 reads as level
    // 3.
    EXPECT_EQ(TextOf(hud().combo), "Level 3");
}

TEST_F(ResultCommands, NextIsRefusedAfterALossAndOnTheLastLevel) {
    struct Case {
        const char* what;
        int level;
        bool win;
    };
    const Case cases[] = {
        {"a lost level", 1, false},
        {"the last level", kLevelCount - 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (&c != cases) {
            StartOver();
        }
        FinishLevel(c.level, c.win);
        // A copy, taken after the level has finished, so the comparison covers the click alone.
        const SaveObject before = record();
        Click(buttons().next);
        EXPECT_THAT(heard.sounds, ElementsAre(SoundTipe::ErrorSound));
        EXPECT_THAT(heard.saved, IsEmpty());
        EXPECT_EQ(record(), before);
        RunFrames(2);
        EXPECT_TRUE(Shown(hud().canvasGameOver)) << "the result screen stays";
    }
}

TEST_F(ResultCommands, TheTrainingLevelIsLeftByNextWithoutTouchingTheLevels) {
    GlobalGameBools::trainLevel = true;
    FinishLevel(0, true);
    EXPECT_FALSE(buttons().restart->gameObject().activeSelf()) << "the training level is not played again";
    // Copied before the click, to compare with what is saved: a training win adds no stars and
    // opens no level, though its coins are banked.
    const std::vector<LevelInfo> levels = record().levelInfos;
    Click(buttons().next);
    EXPECT_FALSE(GlobalGameBools::trainLevel);
    ASSERT_THAT(heard.saved, SizeIs(1));
    EXPECT_EQ(heard.saved[0].levelInfos, levels);
    EXPECT_EQ(heard.saved[0].currentLevel, 0);
    EXPECT_EQ(heard.saved[0].coins, 150);
    EXPECT_EQ(heard.saved[0].FindTask("Stars")->currentDaily, 0) << "no stars in training";
    RunFrames(2);
    EXPECT_EQ(TextOf(hud().combo), "Level 1") << "the record's level is played next";
}

// Stars is already done, so the three stars of this win leave it as it was, reward included. Gems
// goes from 2 to 12 and is marked done without being cut back to 7. Enemies is not in the list
// beforehand and is added with the two guards of this level.
TEST_F(ResultCommands, ACompletedTaskKeepsItsRewardUntilItIsCollected) {
    record().taskInfos = {CurrentTask("Stars", 6, 6), CurrentTask("Gems", 2, 7)};
    record().taskInfos[0].taskDone = true;
    record().taskInfos[0].reward = 12;
    const CurrentTask waiting = record().taskInfos[0];
    FinishLevel(0, true);
    Click(buttons().menu);

    ASSERT_THAT(heard.saved, SizeIs(1));
    EXPECT_EQ(*heard.saved[0].FindTask("Stars"), waiting);
    EXPECT_EQ(heard.saved[0].FindTask("Gems")->currentDaily, 2 + 10);
    EXPECT_TRUE(heard.saved[0].FindTask("Gems")->taskDone);
    EXPECT_EQ(heard.saved[0].FindTask("Enemies")->currentDaily, 2);
}

// With no advertisement service to show the interstitial and answer, the command must not wait
// for it: the web player would never leave the result screen.
TEST_F(ResultCommands, TheWebPlayerAsksForAnAdvertisementAndTheCommandStillGoesAhead) {
    FinishLevel(1, true);
    // Switched only now, so the level itself is played on the fixture's platform and just the
    // command sees the web player.
    rn::Application::platform = rn::RuntimePlatform::WebGLPlayer;
    Click(buttons().next);
    EXPECT_EQ(hud().buttonTipe, UIButtonTipe::Next);
    EXPECT_THAT(heard.ads, ElementsAre(AdRewardTipe::InterstitialAd));
    EXPECT_THAT(heard.sounds, ElementsAre(SoundTipe::ButtonSound));
    ASSERT_THAT(heard.saved, SizeIs(1));
    EXPECT_EQ(heard.saved[0].currentLevel, 2);
    EXPECT_FALSE(buttons().doubleReward->gameObject().activeSelf()) << "hidden while the game is in test";
    RunFrames(2);
    EXPECT_EQ(ActiveScene(), "GameScene");
    EXPECT_EQ(TextOf(hud().combo), "Level 3");
}

TEST_F(ResultCommands, MenuWhileTheLevelRunsBanksWhatWasEarnedSoFar) {
    record().currentLevel = 1;
    record().UpdateLevelList(1, 2, false, false);
    StartLevelWith(2);
    DefeatGuard();
    // Raised as an event because the result screen with its buttons is not up yet. Leaving like
    // this counts as not winning: the 50 coins are kept, the two stars drop to 0 and the level
    // stays the current one.
    EventSender::buttonTipe.Raise(UIButtonTipe::Menu);
    ASSERT_THAT(heard.saved, SizeIs(1));
    EXPECT_EQ(heard.saved[0].coins, 50);
    EXPECT_EQ(heard.saved[0].FindLevelInfo(1)->stars, 0);
    EXPECT_EQ(heard.saved[0].currentLevel, 1);
}

}  // namespace
}  // namespace hud_test
