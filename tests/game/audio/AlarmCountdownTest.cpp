/*
 * Tests the search light alarm's countdown from the moment a beam catches the ninja to the loss of
 * the level. EnterBeam sets the shared flag and raises the alarm request. From then on the flag is
 * the input, simulated time moves the countdown, and the results are read from the recorded clips
 * and from the game-over events in endings.
 */
#include "SoundFixture.h"
#include "game/frame/GlobalGameBools.h"

namespace rn::test {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::IsEmpty;
using ::testing::Pair;

// The beam is stood in for by the shared flag that beams set and clear.
class AlarmCountdown : public SoundFixture {
protected:
    // One sounding of the alarm at its pitch.
    float Sounding() const { return manager->sounds->airAlarmSound->length() / 0.6f; }
    static int Soundings() {
        const auto clips = PlayedClips();
        return static_cast<int>(std::count(clips.begin(), clips.end(), "airAlarmSound"));
    }
    static void EnterBeam() {
        GlobalGameBools::searchLightAlarm = true;
        EventSender::receiveUISound.Raise(SoundTipe::SearchLightAlarm);
    }
};

TEST_F(AlarmCountdown, ABeamHeldThroughFiveSoundingsLosesTheLevelAsTheFifthStarts) {
    EnterBeam();
    ASSERT_EQ(Soundings(), 1);
    EXPECT_THAT(Played()[0].pitch, FloatEq(0.6f));
    EXPECT_THAT(Played()[0].gain, FloatEq(0.05f));

    // Soundings start at 0, 1, 2, 3 and 4 lengths, so stopping 0.1 s short of 4 lengths leaves
    // four, and the next 0.2 s crosses the start of the fifth.
    RunFor(4 * Sounding() - 0.1f);
    EXPECT_EQ(Soundings(), 4);
    EXPECT_THAT(endings.heard, IsEmpty());
    RunFor(0.2f);
    EXPECT_EQ(Soundings(), 5);
    EXPECT_THAT(endings.heard, ElementsAre(Pair(false, "Alarm raised!")));

    RunFor(2 * Sounding());
    EXPECT_EQ(Soundings(), 5) << "the countdown is over";
    EXPECT_EQ(endings.heard.size(), 1u);
}

TEST_F(AlarmCountdown, LeavingTheBeamBeforeTheFifthSoundingSavesTheLevel) {
    EnterBeam();
    // 3.5 lengths is in the middle of the fourth sounding, so the cleared flag is seen when that
    // one ends.
    RunFor(3.5f * Sounding());
    ASSERT_EQ(Soundings(), 4);
    GlobalGameBools::searchLightAlarm = false;
    RunFor(3 * Sounding());
    EXPECT_EQ(Soundings(), 4);
    EXPECT_THAT(endings.heard, IsEmpty());
}

TEST_F(AlarmCountdown, TheBeamIsLookedAtOnlyBetweenSoundings) {
    EnterBeam();
    RunFor(0.3f * Sounding());
    GlobalGameBools::searchLightAlarm = false;  // out and back in within the first sounding
    RunFor(0.3f * Sounding());
    GlobalGameBools::searchLightAlarm = true;
    // 0.6 + 4 gives 4.6 lengths since the beam was entered, past the fifth start at 4.
    RunFor(4 * Sounding());
    EXPECT_EQ(Soundings(), 5);
    EXPECT_EQ(endings.heard.size(), 1u);
}

TEST_F(AlarmCountdown, ALevelThatEndsWhileTheAlarmCountsStaysAsItEnded) {
    EnterBeam();
    RunFor(2.5f * Sounding());
    GlobalGameBools::gameIsOver = true;  // the last guard fell with the ninja still in the beam
    RunFor(4 * Sounding());
    EXPECT_EQ(Soundings(), 3);
    EXPECT_THAT(endings.heard, IsEmpty());
}

TEST_F(AlarmCountdown, ANoiseAlreadyOnTheSourceCountsAsASoundingAndTakesTheAlarmsLevel) {
    EventSender::receiveUISound.Raise(SoundTipe::Telephone);
    EnterBeam();
    EXPECT_EQ(Soundings(), 0) << "the alarm does not play over the ringing";
    ASSERT_THAT(SoundingClips(), ElementsAre("telephoneSound"));
    EXPECT_THAT(Silent().Sounding()[0].settings.pitch, FloatEq(0.6f));
    // The ringing lasts its length over 0.6 because the alarm's pitch now applies to it. It takes
    // the first count, so the fourth alarm is the fifth sounding and ends the level.
    RunFor(manager->sounds->telephoneSound->length() / 0.6f + 4 * Sounding() + 0.1f);
    EXPECT_EQ(Soundings(), 4);
    EXPECT_EQ(endings.heard.size(), 1u);
}

}  // namespace
}  // namespace rn::test
