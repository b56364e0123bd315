#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "LogCapture.h"
#include "TempFolder.h"
#include "TestClips.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/audio/OpenALAudioBackend.h"
#include "engine/audio/OpenALStream.h"

namespace rn::test {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Clock = std::chrono::steady_clock;

// OpenAL Soft's null device mixes in real time without a sound card; these tests wait on it.
class OpenALPlayback : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before the start, since OpenAL Soft reads it while loading. A driver already
        // set in the environment is kept.
        setenv("ALSOFT_DRIVERS", "null", 0);
        AudioSystem::Get().SetListenerPaused(false);
        LogCapture lines(LogLevel::Info);
        AudioSystem::Get().Start(AudioOutput::Device);
        ASSERT_EQ(AudioSystem::Get().silentBackend(), nullptr) << "the null device should always open";
        // Exactly one line, naming the device's library. The capture ends with SetUp(), so tests
        // that count log lines begin with their own.
        ASSERT_THAT(lines.lines, ElementsAre(HasSubstr("OpenAL Soft")));
    }
    void TearDown() override {
        AudioSystem::Get().SetListenerPaused(false);
        AudioSystem::Get().Shutdown();
    }

    // Real seconds until the player falls silent, or nothing after `limit`.
    static std::optional<float> SecondsUntilSilent(const AudioPlayer& player,
                                                   std::chrono::milliseconds limit = 3s) {
        const auto start = Clock::now();
        while (Clock::now() - start < limit) {
            // The time step is zero because OpenAL moves the sounds on by itself; the update only
            // lets the system notice what has ended.
            AudioSystem::Get().Update(0.0f);
            if (!player.isPlaying()) {
                return std::chrono::duration<float>(Clock::now() - start).count();
            }
            std::this_thread::sleep_for(5ms);
        }
        return std::nullopt;
    }
};

TEST_F(OpenALPlayback, AClipPlaysForItsLengthOverPitch) {
    for (const float pitch : {1.0f, 2.0f}) {
        SCOPED_TRACE(pitch);
        AudioPlayer player;
        player.SetPitch(pitch);
        player.PlayOneShot(MakeClip("blip", 0.4f));
        ASSERT_TRUE(player.isPlaying());
        const auto seconds = SecondsUntilSilent(player);
        ASSERT_TRUE(seconds.has_value());
        // At pitch 2 the 0.4 s clip lasts 0.2 s and must sound for more than 0.15 s. There is no
        // tight upper bound, only the three second limit, so a busy machine does not fail the
        // test.
        EXPECT_GT(*seconds, 0.4f / pitch - 0.05f);
    }
}

TEST_F(OpenALPlayback, ListenerPauseHoldsSoundsPlayingAndStartedDuringIt) {
    AudioPlayer player;
    player.PlayOneShot(MakeClip("before", 0.2f));
    AudioSystem::Get().SetListenerPaused(true);
    player.PlayOneShot(MakeClip("during", 0.2f));
    // Longer than both 0.2 s clips together, so without the pause neither could still be playing.
    std::this_thread::sleep_for(500ms);
    AudioSystem::Get().Update(0.0f);
    EXPECT_TRUE(player.isPlaying());

    AudioSystem::Get().SetListenerPaused(false);
    // Both sounds have to go on and end; one left paused would run into the limit and give no
    // value.
    EXPECT_TRUE(SecondsUntilSilent(player).has_value());
}

TEST_F(OpenALPlayback, StopEndsEverySoundOfThePlayer) {
    AudioPlayer player;
    player.SetClip(MakeClip("loop", 0.1f));
    player.SetLoop(true);
    player.Play();
    player.PlayOneShot(MakeClip("long", 5.0f));
    // Time for the 0.1 s loop to go round about three times. The five second clip is far from its
    // end, so Stop() has both a loop and a one-shot to silence.
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(player.isPlaying());
    player.Stop();
    EXPECT_FALSE(player.isPlaying());
}

// A streamed clip queues only a second of sound at a time: it lasts its length only if every
// chunk after the first ones is queued in time, and a loop goes on past its end.
TEST_F(OpenALPlayback, ALongClipIsStreamedToItsEnd) {
    // Just above the length from which clips are streamed, so this one takes the streaming path.
    const float length = OpenALStream::kStreamedAboveSeconds + 0.5f;
    AudioPlayer player;
    player.PlayOneShot(MakeClip("music", length));
    // The limit is raised so that it leaves room for the longer clip.
    const auto seconds = SecondsUntilSilent(player, 6s);
    ASSERT_TRUE(seconds.has_value());
    EXPECT_GT(*seconds, length - 0.05f);
}

// The source itself, not the voice's bookkeeping: it must never run dry while the loop goes round.
TEST_F(OpenALPlayback, ALoopedStreamKeepsItsSourcePlayingPastTheEndAndThroughAPause) {
    ALuint source = 0;
    alGenSources(1, &source);
    const auto state = [source] {
        // Starts as stopped, so a query that fails counts as a source run dry.
        ALint value = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &value);
        return value;
    };
    {
        // The inner block destroys the stream before its source is deleted below.
        OpenALStream stream(source, MakeClip("ambient", OpenALStream::kStreamedAboveSeconds + 0.2f), true);
        ASSERT_TRUE(stream.ok());
        alSourcePlay(source);
        const auto playFor = [&](std::chrono::milliseconds span) {
            int dry = 0;
            for (const auto start = Clock::now(); Clock::now() - start < span;) {
                // Refills far more often than the queued second requires, then counts the checks
                // at which the source was not playing. A single gap makes the count nonzero.
                stream.Refill(false);
                dry += state() == AL_PLAYING ? 0 : 1;
                std::this_thread::sleep_for(5ms);
            }
            return dry;
        };
        EXPECT_EQ(playFor(3s), 0) << "checks at which the source had run dry";

        // Paused longer than what is queued, then on again from where it was.
        alSourcePause(source);
        std::this_thread::sleep_for(1500ms);
        // A refill during the pause must leave the source paused rather than start it again as if
        // it had run dry.
        stream.Refill(true);
        EXPECT_EQ(state(), AL_PAUSED);
        alSourcePlay(source);
        EXPECT_EQ(playFor(1500ms), 0);
        EXPECT_FALSE(stream.Exhausted());
        // OpenAL refuses to delete buffers still attached to a source, so the source is stopped
        // and emptied before the stream goes.
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
    }
    alDeleteSources(1, &source);
}

TEST_F(OpenALPlayback, SoundsBeyondThePoolAreSkippedWithOneWarning) {
    LogCapture warnings(LogLevel::Warning);
    const ClipPtr clip = MakeClip("crowd", 5.0f);
    // The players are kept alive so that their sounds go on holding sources while the rest are
    // started; the five second clip is long enough not to end meanwhile.
    std::vector<std::unique_ptr<AudioPlayer>> players;
    int playing = 0;
    for (std::size_t i = 0; i < OpenALAudioBackend::kMaxSources + 5; ++i) {
        players.push_back(std::make_unique<AudioPlayer>());
        players.back()->PlayOneShot(clip);
        playing += players.back()->isPlaying() ? 1 : 0;
    }
    EXPECT_EQ(playing, static_cast<int>(OpenALAudioBackend::kMaxSources));
    // Five sounds are refused but one line is logged, so a crowded scene does not flood the log.
    EXPECT_THAT(warnings.lines, ElementsAre(HasSubstr("busy")));

    players.front()->Stop();
    AudioPlayer next;
    next.PlayOneShot(clip);
    EXPECT_TRUE(next.isPlaying()) << "a freed source is used again";
}

// OpenAL reads its settings once per process, so the failing device is tried in a fresh one.
TEST(OpenALFallback, NoDeviceMeansTheSilentBackendAndOneLogLine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The folder goes before std::exit, which would skip its removal.
    const auto triedDevice = [] {
        TempFolder folder;
        WriteFile(folder / "alsoft.conf", "[alsa]\ndevice = rn-no-such-device\n");
        setenv("ALSOFT_DRIVERS", "alsa", 1);
        setenv("ALSOFT_CONF", (folder / "alsoft.conf").c_str(), 1);
        LogCapture lines(LogLevel::Info);
        AudioSystem::Get().Start(AudioOutput::Device);
        const bool silent = AudioSystem::Get().silentBackend() != nullptr;
        return silent && lines.lines.size() == 1 ? 0 : 1;
    };
    EXPECT_EXIT(std::exit(triedDevice()), ::testing::ExitedWithCode(0),
                "audio: silent backend \\(OpenAL could not open the default sound device\\)");
}

}  // namespace
}  // namespace rn::test
