/*
 * Plays short clips through AudioPlayer and checks which sounds are live, for how long, and at
 * what gain and pitch. Each test moves time by hand with AdvanceAudio, which updates the one
 * shared AudioSystem in steps of 1/60 s, then reads the voices back from the silent backend. The
 * system outlives the tests, so the fixture starts it afresh and clears the listener pause before
 * each one. Expected times keep a few frames away from a clip's end, so rounding in the steps
 * cannot tip a result.
 */
#include <gmock/gmock.h>

#include "TestClips.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/AudioSystem.h"

namespace rn::test {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::FloatEq;
using ::testing::IsEmpty;

class SilentPlayback : public ::testing::Test {
protected:
    // The listener pause survives a new Start, so it is cleared here; left on, it would hold every
    // clip at its first sample.
    void SetUp() override {
        AudioSystem::Get().SetListenerPaused(false);
        AudioSystem::Get().Start(AudioOutput::Silent, "test");
        silent = AudioSystem::Get().silentBackend();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to use a
        // null backend.
        ASSERT_NE(silent, nullptr);
    }
    // One test ends with the listener paused, and the flag would otherwise reach whatever runs
    // next in this process.
    void TearDown() override { AudioSystem::Get().SetListenerPaused(false); }

    // Keeps the backend's order, oldest start first, which the ElementsAre checks depend on.
    std::vector<std::string> SoundingClips() const {
        std::vector<std::string> names;
        for (const auto& voice : silent->Sounding()) {
            names.push_back(voice.clip);
        }
        return names;
    }

    SilentAudioBackend* silent = nullptr;
};

TEST_F(SilentPlayback, OneShotsOverlapOnOnePlayerAndEachEndsAfterItsOwnLength) {
    AudioPlayer player;
    player.SetVolume(0.5f);
    player.PlayOneShot(MakeClip("short", 0.2f));
    AdvanceAudio(0.1f);
    // The second argument scales the player's volume for this sound alone: 0.5 * 0.4 gives the
    // gain of 0.2 checked at the end.
    player.PlayOneShot(MakeClip("long", 0.5f), 0.4f);
    EXPECT_THAT(SoundingClips(), ElementsAre("short", "long"));

    AdvanceAudio(0.15f);  // "short" has had 0.25 s
    EXPECT_THAT(SoundingClips(), ElementsAre("long"));
    EXPECT_TRUE(player.isPlaying());

    AdvanceAudio(0.4f);  // "long" has had 0.55 s
    EXPECT_FALSE(player.isPlaying());
    // The played list still holds sounds that have ended, so both gains can be read after silence
    // has fallen.
    EXPECT_THAT(silent->played(), ElementsAre(Field(&SilentAudioBackend::PlayedSound::gain, FloatEq(0.5f)),
                                              Field(&SilentAudioBackend::PlayedSound::gain, FloatEq(0.2f))));
}

TEST_F(SilentPlayback, PlayingEndsOnceTheClipTimeHasPassed) {
    AudioPlayer player;
    player.SetClip(MakeClip("bell", 0.5f));
    // Setting a clip must not start it.
    EXPECT_FALSE(player.isPlaying());
    player.Play();
    EXPECT_TRUE(player.isPlaying());
    AdvanceAudio(0.45f);
    EXPECT_TRUE(player.isPlaying());
    AdvanceAudio(0.1f);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_THAT(silent->Sounding(), IsEmpty());
}

// One pitch with two times, in seconds from the start, that lie on either side of the end of a 1 s
// clip. At pitch 0.6 it lasts 1 / 0.6 = 1.67 s, between 1.6 and 1.75.
struct PitchCase {
    float pitch;
    float stillPlayingAt;
    float endedBy;
};

// GoogleTest finds this by argument type and uses it to name the parameter in failure messages.
void PrintTo(const PitchCase& c, std::ostream* out) {
    *out << "pitch " << c.pitch;
}

// WithParamInterface adds the parameter to a fixture that already derives from Test; TestWithParam
// would bring in a second Test base.
class PitchedPlayback : public SilentPlayback, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(PitchedPlayback, PitchDividesTheDuration) {
    const PitchCase& c = GetParam();
    for (const bool oneShot : {false, true}) {
        SCOPED_TRACE(oneShot ? "one-shot" : "main clip");
        AudioPlayer player;
        player.SetPitch(c.pitch);
        player.SetClip(MakeClip("siren", 1.0f));
        oneShot ? player.PlayOneShot(player.clip()) : player.Play();
        AdvanceAudio(c.stillPlayingAt);
        EXPECT_TRUE(player.isPlaying());
        // The clock already stands at stillPlayingAt, so only the difference is added.
        AdvanceAudio(c.endedBy - c.stillPlayingAt);
        EXPECT_FALSE(player.isPlaying());
        // The list grows over both rounds of the loop, so the sound just played is the last one.
        EXPECT_FLOAT_EQ(silent->played().back().pitch, c.pitch);
    }
}

// Test names may hold only letters, digits and underscores, so the index is used and not the pitch
// with its decimal point.
INSTANTIATE_TEST_SUITE_P(Pitches, PitchedPlayback,
                         ::testing::Values(PitchCase{1.0f, 0.95f, 1.05f}, PitchCase{2.0f, 0.45f, 0.55f},
                                           PitchCase{0.6f, 1.6f, 1.75f}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(SilentPlayback, VolumeAndPitchChangesReachWhatIsAlreadyPlaying) {
    AudioPlayer player;
    player.SetClip(MakeClip("ambience", 1.0f));
    player.SetLoop(true);
    player.Play();
    player.PlayOneShot(MakeClip("telephone", 1.0f), 0.5f);

    player.SetVolume(0.2f);
    player.SetPitch(2.0f);
    const auto sounding = silent->Sounding();
    ASSERT_EQ(sounding.size(), 2u);
    EXPECT_FLOAT_EQ(sounding[0].settings.gain, 0.2f);
    // The new volume of 0.2 times the one-shot's own 0.5 gives 0.1.
    EXPECT_FLOAT_EQ(sounding[1].settings.gain, 0.1f) << "a one-shot keeps its own share of the volume";
    EXPECT_FLOAT_EQ(sounding[0].settings.pitch, 2.0f);
    EXPECT_FLOAT_EQ(sounding[1].settings.pitch, 2.0f);

    AdvanceAudio(0.55f);  // 1.1 s of clip time at pitch 2
    EXPECT_THAT(SoundingClips(), ElementsAre("ambience")) << "the loop goes on, the one-shot is over";
}

TEST_F(SilentPlayback, PlayRestartsTheMainClipButLeavesOneShotsAndStopEndsAll) {
    AudioPlayer player;
    player.SetClip(MakeClip("menu", 2.0f));
    player.Play();
    player.PlayOneShot(MakeClip("coins", 2.0f));
    AdvanceAudio(0.5f);
    player.Play();
    const auto sounding = silent->Sounding();
    ASSERT_EQ(sounding.size(), 2u);
    // Restarting puts the main clip behind the one-shot in the list, so "coins" now comes first,
    // still at 0.5 s.
    EXPECT_EQ(sounding[0].clip, "coins");
    EXPECT_NEAR(sounding[0].position, 0.5f, 1e-3f);
    EXPECT_EQ(sounding[1].clip, "menu");
    EXPECT_FLOAT_EQ(sounding[1].position, 0.0f);

    player.Stop();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_THAT(silent->Sounding(), IsEmpty());
}

TEST_F(SilentPlayback, LoopingMainClipPlaysUntilLoopIsTurnedOff) {
    AudioPlayer player;
    player.SetClip(MakeClip("steps", 0.5f));
    player.SetLoop(true);
    player.Play();
    AdvanceAudio(1.2f);
    ASSERT_TRUE(player.isPlaying());
    // 1.2 s is two full passes of 0.5 s and 0.2 s of the third. The 0.35 s after the loop is
    // turned off take it to 0.55 s, past the end.
    EXPECT_NEAR(silent->Sounding()[0].position, 0.2f, 1e-3f);
    player.SetLoop(false);
    AdvanceAudio(0.35f);
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(SilentPlayback, ListenerPauseStopsTimeForEverySource) {
    AudioPlayer music;
    music.SetClip(MakeClip("menu", 1.0f));
    music.SetLoop(true);
    music.Play();
    AudioPlayer effects;
    effects.PlayOneShot(MakeClip("sword", 0.5f));
    AdvanceAudio(0.25f);

    AudioSystem::Get().SetListenerPaused(true);
    AudioPlayer late;
    late.PlayOneShot(MakeClip("gem", 0.5f));
    // Twenty times the length of the one-shots, so all three can still be playing only if their
    // time stood still.
    AdvanceAudio(10.0f);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(effects.isPlaying());
    EXPECT_TRUE(late.isPlaying());
    const auto held = silent->Sounding();
    ASSERT_EQ(held.size(), 3u);
    EXPECT_NEAR(held[0].position, 0.25f, 1e-3f);
    EXPECT_NEAR(held[1].position, 0.25f, 1e-3f);
    EXPECT_FLOAT_EQ(held[2].position, 0.0f) << "a sound started during the pause waits";

    AudioSystem::Get().SetListenerPaused(false);
    AdvanceAudio(0.3f);
    // "sword" has had 0.25 + 0.3 = 0.55 s of its 0.5 s, while "gem" has had just the 0.3 s since
    // the pause ended.
    EXPECT_FALSE(effects.isPlaying());
    EXPECT_TRUE(late.isPlaying());
    EXPECT_TRUE(music.isPlaying());
}

TEST_F(SilentPlayback, PauseCarriesOverToANewlyStartedBackend) {
    AudioSystem::Get().SetListenerPaused(true);
    // From here the test asks only the player, because `silent` was fetched before this second
    // Start.
    AudioSystem::Get().Start(AudioOutput::Silent, "test again");
    AudioPlayer player;
    player.PlayOneShot(MakeClip("trap", 0.1f));
    AdvanceAudio(1.0f);
    EXPECT_TRUE(player.isPlaying());
}

TEST_F(SilentPlayback, PlayersLetGoOfTheirSoundsWhenTheyGo) {
    {
        AudioPlayer player;
        player.SetClip(MakeClip("night", 1.0f));
        player.SetLoop(true);
        player.Play();
        player.PlayOneShot(MakeClip("owl", 1.0f));
    }
    // The looping clip would never end by itself, so silence here shows that the player's
    // destructor stopped it.
    EXPECT_THAT(silent->Sounding(), IsEmpty());
}

TEST_F(SilentPlayback, OutOfRangeVolumeAndPitchAreKeptInRange) {
    AudioPlayer player;
    player.SetVolume(3.0f);
    EXPECT_FLOAT_EQ(player.volume(), 1.0f);
    player.SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(player.volume(), 0.0f);
    player.SetPitch(0.0f);
    // Pitch divides the duration, so a pitch of 0 would give a clip that never ends; the lower
    // bound is above that.
    EXPECT_FLOAT_EQ(player.pitch(), AudioPlayer::kMinPitch);
    player.SetPitch(100.0f);
    EXPECT_FLOAT_EQ(player.pitch(), AudioPlayer::kMaxPitch);
}

}  // namespace
}  // namespace rn::test
