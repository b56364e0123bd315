/*
 * Checks the thirty-second timer of unlimited abilities. Most tests raise the award event
 * directly, leaving the broker out, then step frames and read the global flag, the timer label and
 * whether the offer's button can be pressed. The last one checks the opposite direction, from the
 * component's request to the broker.
 */
#include "AbilityFixture.h"

namespace abilities_test {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class UnlimitedAbilities : public AbilityFixture {
protected:
    std::string Label() const { return TextOf(offers.infiniteAbility->timerText); }
    bool Requestable() const { return offers.infiniteAbility->button->interactable(); }
    static void Grant() { EventSender::awardIssuing.Raise(AdRewardTipe::InfinityAbility); }

    // Every text the timer label shows over the next `seconds`, each once.
    std::vector<std::string> LabelsFor(float seconds) {
        std::vector<std::string> shown;
        const auto note = [&] {
            // Only changes are noted, so the 1794 frames of 29.9 seconds shrink to thirty texts. A
            // text that came back later would be listed again and fail the comparison.
            if (shown.empty() || shown.back() != Label()) {
                shown.push_back(Label());
            }
        };
        // Noted before the first frame as well, to catch the text set by the grant itself.
        note();
        for (int frame = 0; frame < std::lround(seconds * 60.0f); ++frame) {
            RunFrames(1);
            note();
        }
        return shown;
    }
};

TEST_F(UnlimitedAbilities, TheLabelCountsFrom0029To0000AndTheFlagIsClearedThirtySecondsAfterTheGrant) {
    StartPlacedLevel();
    Grant();
    EXPECT_TRUE(GlobalGameBools::infiniteAbility);
    EXPECT_FALSE(Requestable());

    std::vector<std::string> expected;
    for (int left = 29; left >= 0; --left) {
        expected.push_back(InfiniteAbility::TimeText(left));
    }
    // The expected texts come from the game's own TimeText, so both ends are pinned to fixed
    // strings.
    EXPECT_EQ(expected.front(), "00:29");
    EXPECT_EQ(expected.back(), "00:00");
    EXPECT_THAT(LabelsFor(29.9f), ElementsAreArray(expected));
    EXPECT_TRUE(GlobalGameBools::infiniteAbility) << "still running at 29.9 s";
    EXPECT_FALSE(Requestable());

    // Now 30.1 seconds after the grant, just past the end.
    RunFor(0.2f);
    EXPECT_FALSE(GlobalGameBools::infiniteAbility);
    EXPECT_TRUE(Requestable());
    EXPECT_EQ(Label(), "00:00") << "the label keeps its last text";
}

TEST_F(UnlimitedAbilities, OtherRewardsStartNoTimer) {
    StartPlacedLevel();
    for (AdRewardTipe other :
         {AdRewardTipe::FreeGams, AdRewardTipe::FreeScroll, AdRewardTipe::ResetPlayerPosition,
          AdRewardTipe::DobleReward, AdRewardTipe::InterstitialAd}) {
        EventSender::awardIssuing.Raise(other);
    }
    // Longer than a second, so a timer started by mistake would have written to the label.
    RunFor(1.5f);
    EXPECT_FALSE(GlobalGameBools::infiniteAbility);
    EXPECT_THAT(Label(), IsEmpty());
    EXPECT_TRUE(Requestable());
}

TEST_F(UnlimitedAbilities, ASecondGrantWhileRunningStartsTheThirtySecondsOver) {
    StartPlacedLevel();
    Grant();
    RunFor(10.2f);
    // After 10.2 seconds 19.8 are left, shown as 19.
    EXPECT_EQ(Label(), "00:19");
    Grant();
    EXPECT_EQ(Label(), "00:29");

    // 35.2 seconds after the first grant but only 25 after the second, so a leftover first timer
    // would have cleared the flag already.
    RunFor(25.0f);
    EXPECT_TRUE(GlobalGameBools::infiniteAbility) << "the first grant's end does not cut the second short";
    EXPECT_EQ(Label(), "00:04");
    RunFor(5.2f);
    EXPECT_FALSE(GlobalGameBools::infiniteAbility);
    EXPECT_TRUE(Requestable());
}

TEST_F(UnlimitedAbilities, ItsOwnRequestAsksTheBrokerForThatReward) {
    StartPlacedLevel();
    offers.infiniteAbility->RequestInfiniteAbility();
    EXPECT_THAT(heard.ads, ElementsAreArray({AdRewardTipe::InfinityAbility}));
    EXPECT_THAT(heard.awards, IsEmpty());
}

}  // namespace
}  // namespace abilities_test
