/*
 * Plays short levels through the fixture, ends them by a win or a loss and checks what the result
 * screen then shows and what is heard on the way. A test sets the record first, starts the level
 * with a number of guards, defeats them or raises `gameOver`, and lets the time run until the
 * result is up. Raised events collect in `heard` and `analytics`, while `hud()` and `buttons()`
 * are read for the state left behind. A test that plays more than one level calls StartOver in
 * between.
 */
#include "HudFixture.h"
#include "LogCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/EventSender.h"
#include "game/frame/Palette.h"
#include "game/frame/Palette.h"
#include "game/hud/PromptNumber.h"

namespace hud_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using LevelResult = HudFixture;

constexpr glm::vec4 kLit = Palette::kStarLit;
constexpr glm::vec4 kUnlit = Palette::kStarUnlit;

std::vector<glm::vec4> StarColours(const UIUpdateManager& hud) {
    std::vector<glm::vec4> colours;
    for (const auto& image : hud.star) {
        colours.push_back(image->color());
    }
    return colours;
}

// The sums follow from the guards: a win over one guard is worth 50 coins in the double reward
// test, a win over two is worth 150 here, so the second adds 100. Gems go up by 5 for each of the
// two.
TEST_F(LevelResult, AWinShowsTheResultScreenThreeSecondsLater) {
    record().coins = 10;
    StartLevelWith(2);
    DefeatGuard();
    DefeatGuard();
    EXPECT_TRUE(GlobalGameBools::gameIsOver);
    EXPECT_EQ(TextOf(hud().gameOver), "Mission success!");
    EXPECT_EQ(analytics->events.back(), RecordingAnalytics::Finished(true, 1.0f));

    // 2.9 and then 0.2 seconds put the checks just before and just after the three second mark, so
    // a screen that comes early fails as well as one that comes late.
    RunFor(2.9f);
    EXPECT_FALSE(Shown(hud().canvasGameOver));
    EXPECT_TRUE(Shown(hud().canvasGamePlay));
    EXPECT_EQ(heard.gameOverCameras, 0);
    RunFor(0.2f);
    EXPECT_TRUE(Shown(hud().canvasGameOver));
    EXPECT_FALSE(Shown(hud().canvasGamePlay));
    EXPECT_EQ(heard.gameOverCameras, 1);
    EXPECT_FALSE(gameCam->enabled());
    EXPECT_THAT(heard.sounds, ElementsAre(SoundTipe::PlayerWin));
    EXPECT_EQ(TextOf(hud().coinsForRound), "150");
    EXPECT_EQ(TextOf(hud().gemsForRound), "10");
    EXPECT_TRUE(buttons().next->interactable());
    EXPECT_EQ(TextOf(hud().coins), "+ 0") << "the last count pulses what is still pending: nothing";
    EXPECT_EQ(hud().stars, 3);
    EXPECT_THAT(StarColours(hud()), ElementsAre(kLit, kLit, kLit));
    // The total is read once the count has had time to run: 10 from the record plus the 150 of
    // this level.
    RunFor(0.5f);
    EXPECT_EQ(TextOf(hud().coins), "160");
}

TEST_F(LevelResult, ALossShowsWhatIsBankedNoStarsAndANextThatCannotBeUsed) {
    StartLevelWith(2);
    DefeatGuard();
    // One of the two guards still stands, so no win has been raised before this loss. The text
    // passed here is what the screen shows.
    EventSender::gameOver.Raise(false, "Alarm raised!");
    EXPECT_EQ(TextOf(hud().gameOver), "Alarm raised!");
    WaitForResult();
    EXPECT_THAT(heard.sounds, ElementsAre(SoundTipe::PlayerFail));
    EXPECT_EQ(TextOf(hud().coinsForRound), "50") << "banked on leaving, so shown";
    EXPECT_EQ(TextOf(hud().gemsForRound), "5");
    EXPECT_FALSE(buttons().next->interactable());
    EXPECT_LT(buttons().next->gameObject().GetComponentInChildren<rn::Text>()->color().w, 1.0f)
        << "its caption faded";
    EXPECT_EQ(hud().stars, 0);
    EXPECT_THAT(StarColours(hud()), ElementsAre(kUnlit, kUnlit, kUnlit));
    EXPECT_EQ(hud().coinsReward, 50) << "kept for banking";
}

// The move in which the win falls still counts as left. With three jumps and one move finished
// that gives 2 / 3, logged as 66.6667 and worth two stars.
TEST_F(LevelResult, StarsGoByTheShareOfMovesLeft) {
    struct Case {
        const char* what;
        int movesFinishedBeforeTheWin;
        bool training;
        int stars;
        const char* score;  // as logged
    };
    const Case cases[] = {
        {"won during the first of three moves", 0, false, 3, "100"},
        {"won during the second", 1, false, 2, "66.6667"},
        {"won during the third", 2, false, 1, "33.3333"},
        {"the training level earns none and shows none", 0, true, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case runs in the world SetUp made; the later ones need a new one.
        if (&c != cases) {
            StartOver();
        }
        GlobalGameBools::trainLevel = c.training;
        // Must agree with the 3 in `EndMove(3 - move)` below, which passes the number of moves
        // still left: 2 after the first, 1 after the second.
        record().jumps = 3;
        StartLevelWith(1);
        if (c.training) {
            EventSender::receivePrompt.Raise(kPromptCount);  // its lessons are over
        }
        for (int move = 1; move <= c.movesFinishedBeforeTheWin; ++move) {
            EndMove(3 - move);
        }
        // Capturing starts only now, so that the score is the one warning expected and nothing
        // logged while the level was set up or played can mix with it.
        rn::test::LogCapture warnings(rn::LogLevel::Warning);
        DefeatGuard();
        WaitForResult();
        EXPECT_EQ(hud().stars, c.stars);
        // Stars light up from the first one on: two stars give lit, lit, unlit.
        std::vector<glm::vec4> expected(3, kUnlit);
        for (int i = 0; i < c.stars; ++i) {
            expected[i] = kLit;
        }
        EXPECT_EQ(StarColours(hud()), expected);
        for (const auto& star : hud().star) {
            EXPECT_EQ(star->gameObject().activeSelf(), !c.training)
                << "no grey stars that read as a poor mark";
        }
        const rn::GameObject* meaning = rn::GameObject::Find("StarsMeaning");
        EXPECT_EQ(meaning != nullptr, !c.training) << "what the stars count goes with them";
        if (c.score) {
            EXPECT_THAT(warnings.lines, ElementsAre(c.score));
        } else {
            EXPECT_THAT(warnings.lines, IsEmpty());
        }
    }
}

// The loss comes at 0 seconds and the win at 1, so the sequences are due at 3 and 4. The checks
// fall at 3.1 and 4.1, each after one more sequence has run.
TEST_F(LevelResult, TwoEndingsRunTwoResultSequencesWithTheLaterOutcome) {
    StartLevelWith(1);
    EventSender::gameOver.Raise(false, "Alarm raised!");
    RunFor(1.0f);
    DefeatGuard();
    EXPECT_EQ(TextOf(hud().gameOver), "Mission success!");
    EXPECT_EQ(analytics->events.size(), 4u) << "two starts, two finishes";

    RunFor(2.1f);
    EXPECT_EQ(heard.gameOverCameras, 1) << "the first sequence, three seconds after the alarm";
    EXPECT_THAT(heard.sounds, ElementsAre(SoundTipe::PlayerWin)) << "it reads the later outcome";
    EXPECT_EQ(hud().stars, 3);
    RunFor(1.0f);
    EXPECT_EQ(heard.gameOverCameras, 2);
    EXPECT_THAT(heard.sounds, ElementsAre(SoundTipe::PlayerWin, SoundTipe::PlayerWin));
}

TEST_F(LevelResult, TheDoubleRewardIsAskedForOnlyAfterAWinAndGrantedOnlyThen) {
    StartLevelWith(1);
    EventSender::gameOver.Raise(false, "Fail");
    WaitForResult();
    // Drops the sound of the lost level, leaving only what the request itself causes.
    heard.sounds.clear();
    buttons().RequestDoubleReward();
    EXPECT_THAT(heard.sounds, ElementsAre(SoundTipe::ErrorSound));
    EXPECT_THAT(heard.ads, IsEmpty());
    EXPECT_FALSE(buttons().doubleReward->interactable());
    EventSender::awardIssuing.Raise(AdRewardTipe::DobleReward);
    EXPECT_EQ(hud().coinsReward, 0);

    StartOver();
    StartLevelWith(1);
    DefeatGuard();
    WaitForResult();
    buttons().RequestDoubleReward();
    EXPECT_THAT(heard.ads, ElementsAre(AdRewardTipe::DobleReward));
    EXPECT_EQ(hud().currentAdTipe, AdRewardTipe::DobleReward);
    EventSender::awardIssuing.Raise(AdRewardTipe::FreeGams);
    EXPECT_EQ(hud().coinsReward, 50) << "another reward kind doubles nothing";
    // The award doubles both sums, 50 to 100 coins and 5 to 10 gems, and the texts already on the
    // screen follow.
    EventSender::awardIssuing.Raise(AdRewardTipe::DobleReward);
    EXPECT_EQ(hud().coinsReward, 100);
    EXPECT_EQ(hud().gemsReward, 10);
    EXPECT_EQ(TextOf(hud().coinsForRound), "100");
    EXPECT_EQ(TextOf(hud().gemsForRound), "10");
}

}  // namespace
}  // namespace hud_test
