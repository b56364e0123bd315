/*
 * Plays levels by raising the game's events and checks what the HUD makes of them: the coin, gem,
 * combo and count labels, the reward fields, and the endings and analytics events it sends out.
 * The record is filled before the level starts, because the HUD takes it in the level's first
 * frames. A coin or gem label shows the gain while it pulses and the total afterwards, so the time
 * run between two steps decides which text is expected.
 */
#include "HudFixture.h"

namespace hud_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Counters = HudFixture;

// Within one move the second guard pays 100 coins and the third 150, while gems stay at 5 each: 50
// + 100 + 150 = 300 coins and 3 * 5 = 15 gems, so 1000 becomes 1300 and 20 becomes 35.
TEST_F(Counters, ThreeGuardsInOneMovePayMoreForEachAndTheThirdWins) {
    record().coins = 1000;
    record().allGems = 20;
    StartLevelWith(3);

    const char* pays[] = {"+ 50", "+ 100", "+ 150"};
    for (int i = 0; i < 3; ++i) {
        // Checked before each defeat, so the win heard after the loop can only follow the third
        // one.
        EXPECT_THAT(heard.endings, IsEmpty()) << "before defeat " << i + 1;
        DefeatGuard();
        EXPECT_EQ(TextOf(hud().combo), "Combo x" + std::to_string(i + 1));
        EXPECT_EQ(TextOf(hud().coins), pays[i]);
        EXPECT_EQ(TextOf(hud().gems), "+5");
        RunFrames(3);
        EXPECT_EQ(TextOf(hud().combo), "Combo x" + std::to_string(i + 1)) << "the pulse keeps the text";
    }
    EXPECT_THAT(heard.endings, ElementsAre(Heard::Ending{true, "Mission success!"}));
    EXPECT_EQ(hud().coinsReward, 300);
    EXPECT_EQ(hud().gemsReward, 15);

    // 0.7 seconds is 42 frames, enough for the pulse to end, bring the scale back to 1 and clear
    // the combo text.
    RunFor(0.7f);
    EXPECT_EQ(TextOf(hud().coins), "1300") << "the pulse ends on the total";
    EXPECT_EQ(TextOf(hud().gems), "35");
    EXPECT_EQ(TextOf(hud().combo), "");
    EXPECT_EQ(hud().coins->transform().localScale(), glm::vec3(1.0f));
    EXPECT_EQ(hud().combo->transform().localScale(), glm::vec3(1.0f));
}

TEST_F(Counters, GuardsOfDifferentMovesPayFiftyEachAndTheComboStartsAgain) {
    record().jumps = 2;
    StartLevelWith(2);
    DefeatGuard();
    EXPECT_EQ(TextOf(hud().combo), "Combo x1");
    // Announces one move left of two. That makes usedJumps 1 and sends the next guard back to
    // Combo x1 and 50 coins instead of 100.
    EndMove(1);
    EXPECT_EQ(TextOf(hud().combo), "") << "the move's end ends the combo";
    EXPECT_EQ(TextOf(hud().count), "Total moves\n1");
    RunFor(0.5f);

    DefeatGuard();
    EXPECT_EQ(TextOf(hud().combo), "Combo x1");
    EXPECT_EQ(TextOf(hud().coins), "+ 50");
    EXPECT_EQ(hud().coinsReward, 100);
    EXPECT_EQ(hud().usedJumps, 1);
    EXPECT_THAT(heard.endings, ElementsAre(Heard::Ending{true, "Mission success!"}));
}

// Running out of moves with guards standing ends the level, and a later defeat that still leaves
// one standing ends it again, so the second case hears the same loss twice.
TEST_F(Counters, TheLevelIsLostWhenTheMovesRunOutWithAGuardStanding) {
    struct Case {
        const char* what;
        int jumps;
        bool defeatAfterLastMove;
        std::vector<Heard::Ending> endings;
    };
    const Case cases[] = {
        {"the last move ends with both guards standing", 1, false, {{false, "No moves left!"}}},
        {"a guard falls after the last move, one still stands",
         1,
         true,
         {{false, "No moves left!"}, {false, "No moves left!"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp has already prepared the world for the first case. The next one needs a fresh
        // world, or the endings of the case before it would still be in heard.
        if (&c != cases) {
            StartOver();
        }
        record().jumps = c.jumps;
        StartLevelWith(2);
        EndMove(0);
        if (c.defeatAfterLastMove) {
            DefeatGuard();
        }
        EXPECT_EQ(heard.endings, c.endings);
        EXPECT_EQ(hud().usedJumps, 0) << "a single move never counts as used";
    }
}

TEST_F(Counters, TheLevelNameShowsUntilTheNinjaIsPlacedAndTheTrainingLevelShowsItsHint) {
    // The record counts levels from 0 and the label from 1, so 4 shows as Level 5.
    record().currentLevel = 4;
    StartLevel();
    EXPECT_EQ(TextOf(hud().combo), "Level 5");
    EXPECT_FALSE(Shown(hud().canvasUI));
    EventSender::playerInstalled.Raise();
    EXPECT_EQ(TextOf(hud().combo), "");
    EXPECT_TRUE(Shown(hud().canvasUI));

    StartOver();
    // StartOver clears the training flag through SetUp, so the flag has to be set after it and
    // before the level loads.
    GlobalGameBools::trainLevel = true;
    StartLevel();
    EXPECT_EQ(TextOf(hud().combo), "Defeat all enemies on the level!");
    EXPECT_TRUE(GlobalGameBools::kunaiAbility);
    EXPECT_TRUE(GlobalGameBools::smokeAbility);
    SelectAbility(AbilityTipe::Knife);
    EXPECT_EQ(TextOf(hud().count), "Total kunai\n100");
    SelectAbility(AbilityTipe::SmokeBomb);
    EXPECT_EQ(TextOf(hud().count), "Total bomb\n100");
}

TEST_F(Counters, AbilitiesWithoutTheirScrollShowNoCount) {
    // A stock of four kunai is not enough by itself: without the scroll the ability flag stays
    // false and the count reads -/-.
    record().maxKunai = 4;
    StartLevelWith(1);
    EXPECT_FALSE(GlobalGameBools::kunaiAbility);
    SelectAbility(AbilityTipe::Knife);
    EXPECT_EQ(TextOf(hud().count), "-/-");
    SelectAbility(AbilityTipe::SmokeBomb);
    EXPECT_EQ(TextOf(hud().count), "-/-");
    SelectAbility(AbilityTipe::Attack);
    EXPECT_EQ(TextOf(hud().count), "Total moves\n1");
}

TEST_F(Counters, SwitchingAbilitiesKeepsWhatWasSpentAndWhatWasEarned) {
    record().coins = 70;
    record().UnLockScroll(ScrollsName::Knife, 100);
    record().UnLockScroll(ScrollsName::SmokeBomb, 100);
    StartLevelWith(2);
    SelectAbility(AbilityTipe::Knife);
    EXPECT_EQ(TextOf(hud().count), "Total kunai\n1");
    EventSender::kunaiInstalled.Raise(glm::vec3(1.0f, 0.0f, 2.0f));
    EXPECT_EQ(TextOf(hud().count), "Total kunai\n0");
    DefeatGuard();
    // Lets the gain pulse finish, so that the coin label can later be read as the total, 70 + 50 =
    // 120.
    RunFor(0.5f);
    SelectAbility(AbilityTipe::SmokeBomb);
    EventSender::smokeBombInstalled.Raise(true);
    EXPECT_EQ(TextOf(hud().count), "Total bomb\n0");

    // Going through Attack and back must not refill the counters: both were spent to 0 and still
    // read 0.
    SelectAbility(AbilityTipe::Attack);
    SelectAbility(AbilityTipe::Knife);
    EXPECT_EQ(TextOf(hud().count), "Total kunai\n0");
    SelectAbility(AbilityTipe::SmokeBomb);
    EXPECT_EQ(TextOf(hud().count), "Total bomb\n0");
    EXPECT_EQ(TextOf(hud().coins), "120") << "the total still holds the level's earnings";
    EXPECT_EQ(hud().coinsReward, 50);

    // A record announced in the level (after a purchase) refills the counters, as the ninja refills its own.
    record().maxKunai = 3;
    EventSender::receivData.Raise(record());
    SelectAbility(AbilityTipe::Knife);
    EXPECT_EQ(TextOf(hud().count), "Total kunai\n3");
    EXPECT_EQ(hud().coinsReward, 50) << "later takings keep the earnings";
}

TEST_F(Counters, InfiniteAbilitiesSpareTheKunaiButNotTheSmokeBombs) {
    record().maxKunai = 2;
    record().maxSmokeBomb = 2;
    StartLevelWith(1);
    GlobalGameBools::infiniteAbility = true;
    // No ability is selected here; the installation event itself puts the matching count on the
    // label. With the infinite flag set the kunai stay at 2, while a bomb still goes from 2 to 1.
    EventSender::kunaiInstalled.Raise(glm::vec3(0.0f));
    EXPECT_EQ(TextOf(hud().count), "Total kunai\n2");
    EventSender::smokeBombInstalled.Raise(true);
    EXPECT_EQ(TextOf(hud().count), "Total bomb\n1");
    EventSender::smokeBombInstalled.Raise(false);
    EXPECT_EQ(hud().bombCount, 1) << "the smoke running out spends nothing";
}

TEST_F(Counters, TreasureGemsAddToTheTotalAndToTheLevelsEarnings) {
    record().allGems = 7;
    StartLevelWith(1);
    EventSender::extraCrystal.Raise(12);
    EXPECT_EQ(TextOf(hud().gems), "+12");
    RunFor(0.5f);
    EXPECT_EQ(TextOf(hud().gems), "19");
    EXPECT_EQ(hud().gemsReward, 12);
}

TEST_F(Counters, EveryTakingOfTheRecordReportsTheLevelsStart) {
    record().currentLevel = 2;
    StartLevelWith(1);
    EXPECT_EQ(heard.records, 1) << "the HUD announces the live record at its first frame";
    // Two starts for a single record announcement: the reports follow the HUD's takings of the
    // record, so selecting an ability below adds a third. Level 2 of the record is reported as 3.
    EXPECT_EQ(analytics->events,
              (std::vector{RecordingAnalytics::Started("3"), RecordingAnalytics::Started("3")}));
    SelectAbility(AbilityTipe::Attack);
    EXPECT_EQ(analytics->events.size(), 3u);
    EXPECT_EQ(analytics->events.back(), RecordingAnalytics::Started("3"));
}

}  // namespace
}  // namespace hud_test
