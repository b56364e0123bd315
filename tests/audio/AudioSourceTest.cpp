/*
 * Checks how an AudioSource follows the frame loop and the enabled state of its component and
 * object. The silent backend keeps sounds in time without a device, so a test runs frames and then
 * asks the source or the backend what is still sounding.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "LogCapture.h"
#include "TestClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace rn::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class AudioSourceTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The audio system is shared by the tests in the process, so a pause left on by another
        // one would hold the sounds here.
        AudioSystem::Get().SetListenerPaused(false);
        AudioSystem::Get().Start(AudioOutput::Silent, "test");
        source = &GameObject::Create("speaker")->AddComponent<AudioSource>();
        source->SetClip(MakeClip("alarm", 0.5f));
    }

    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, SoundsMoveOnWithTheFrameLoopEvenWhenGameTimeIsStopped) {
    source->Play();
    RunFrames(27);  // 0.45 s
    EXPECT_TRUE(source->isPlaying());
    Time::timeScale = 0.0f;
    // 33 frames come to 0.55 s, past the clip's 0.5 s, although the last six ran with game time
    // stopped.
    RunFrames(6);
    EXPECT_FALSE(source->isPlaying()) << "only the listener pause holds sounds, not the time scale";
}

TEST_F(AudioSourceTest, DisablingTheSourceOrItsObjectStopsWhatItPlays) {
    for (const bool wholeObject : {false, true}) {
        SCOPED_TRACE(wholeObject ? "object deactivated" : "component disabled");
        // One clip through Play() and one on top of it: both have to be gone afterwards, which the
        // backend's empty list shows.
        source->Play();
        source->PlayOneShot(MakeClip("shot", 0.5f));
        ASSERT_TRUE(source->isPlaying());
        wholeObject ? source->gameObject().SetActive(false) : source->SetEnabled(false);
        EXPECT_FALSE(source->isPlaying());
        EXPECT_THAT(AudioSystem::Get().silentBackend()->Sounding(), IsEmpty());
        // Switched on again so that the second round starts with a source that can play.
        wholeObject ? source->gameObject().SetActive(true) : source->SetEnabled(true);
    }
}

TEST_F(AudioSourceTest, ADisabledSourceRefusesToPlayWithAWarning) {
    LogCapture warnings(LogLevel::Warning);
    source->SetEnabled(false);
    source->Play();
    source->PlayOneShot(source->clip());
    EXPECT_FALSE(source->isPlaying());
    // Nothing reached the backend at all, as opposed to having started and been stopped. Each of
    // the two calls warns with the object's name.
    EXPECT_THAT(AudioSystem::Get().silentBackend()->played(), IsEmpty());
    EXPECT_THAT(warnings.lines, ElementsAre(HasSubstr("speaker"), HasSubstr("speaker")));
}

TEST_F(AudioSourceTest, WithoutAStartedBackendTheFirstSoundStartsTheSilentOneInTheFrameLoop) {
    // Undoes the start made in SetUp(). Stop() and isPlaying() must leave it that way; Play() is
    // what brings up a backend, before any frame has run.
    AudioSystem::Get().Shutdown();
    LogCapture lines(LogLevel::Info);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_THAT(lines.lines, IsEmpty()) << "nothing can be playing, so nothing needs starting";

    source->Play();
    EXPECT_THAT(lines.lines, ElementsAre("audio: silent backend (audio not started)"));
    RunFrames(33);  // 0.55 s
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace rn::test
