/*
 * Checks that muting silences sounds without holding them, and that the mute belongs to the audio
 * system and not to one backend. Silent runs are moved on by AdvanceAudio(); the device's volume
 * is read from OpenAL itself.
 */
#include <gmock/gmock.h>

#include <AL/al.h>

#include <cstdlib>

#include "TestClips.h"
#include "engine/audio/AudioPlayer.h"

namespace rn::test {
namespace {

class Mute : public ::testing::Test {
protected:
    // Mute and pause outlast a backend, so shutting down alone would pass them on to the next
    // test.
    void TearDown() override {
        AudioSystem::Get().SetMuted(false);
        AudioSystem::Get().SetListenerPaused(false);
        AudioSystem::Get().Shutdown();
    }
};

TEST_F(Mute, MutedSoundsKeepTimeAndEndWhileTheListenerPauseHoldsThem) {
    AudioSystem::Get().Start(AudioOutput::Silent, "test");
    AudioSystem::Get().SetMuted(true);
    AudioPlayer player;
    player.PlayOneShot(MakeClip("siren", 0.5f));
    AdvanceAudio(0.6f);
    EXPECT_FALSE(player.isPlaying()) << "muting must not hold sounds the way the pause does";

    AudioSystem::Get().SetListenerPaused(true);
    player.PlayOneShot(MakeClip("siren", 0.5f));
    // The same 0.6 s that ended the first 0.5 s clip must not end this one.
    AdvanceAudio(0.6f);
    EXPECT_TRUE(player.isPlaying());
    AudioSystem::Get().SetListenerPaused(false);
    EXPECT_TRUE(AudioSystem::Get().muted()) << "the pause and the mute are separate switches";
}

TEST_F(Mute, TheMuteOutlivesABackendStartAndSilencesTheDevice) {
    AudioSystem::Get().SetMuted(true);
    AudioSystem::Get().Start(AudioOutput::Silent, "test");
    EXPECT_TRUE(AudioSystem::Get().silentBackend()->muted());

    // The final 0 keeps a driver already chosen in the environment.
    setenv("ALSOFT_DRIVERS", "null", 0);
    AudioSystem::Get().Start(AudioOutput::Device);
    ASSERT_EQ(AudioSystem::Get().silentBackend(), nullptr) << "the null device should always open";
    // Neither expected value, so a query that wrote nothing could not pass.
    ALfloat gain = -1.0f;
    alGetListenerf(AL_GAIN, &gain);
    EXPECT_EQ(gain, 0.0f);
    AudioSystem::Get().SetMuted(false);
    alGetListenerf(AL_GAIN, &gain);
    EXPECT_EQ(gain, 1.0f);
}

}  // namespace
}  // namespace rn::test
