/*
 * Checks which clips a sound request starts, on which source, and at what pitch and volume.
 * Requests are raised as EventSender events, and the outcome is read from the recording backend
 * and from the manager's own sources. Several kinds share a source, so a request can also alter a
 * sound that is already going; that is why some tests look at the sounding voices besides the list
 * of played ones. The last tests drive the background loop through the transmitter instead of
 * asking for it directly.
 */
#include <algorithm>
#include <set>

#include "SoundFixture.h"
#include "engine/core/Random.h"
#include "game/audio/BackgroundSoundTransmitter.h"
#include "game/scenes/FieldTemplate.h"

namespace rn::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;

using Source = Ref<AudioSource> SoundManager::*;

// One row of the table: the source is a pointer to a SoundManager member, so a static table can
// name it before any manager exists.
struct OneShotCase {
    SoundTipe soundTipe;
    Source source;
    float pitch;
    float volume;
    const char* clip;
};

// The sound kinds the dispatcher plays once, each on its own source with its own pitch and volume.
const OneShotCase kOneShots[] = {
    {SoundTipe::ButtonSound, &SoundManager::uiSFX, 1.0f, 0.3f, "buttonSound"},
    {SoundTipe::BellSound, &SoundManager::uiSFX, 1.0f, 0.1f, "bellSound"},
    {SoundTipe::ScrollSound, &SoundManager::uiSFX, 1.0f, 0.05f, "scrollSound"},
    {SoundTipe::ErrorSound, &SoundManager::uiSFX, 1.0f, 0.3f, "errorSound"},
    {SoundTipe::NoiseSound, &SoundManager::gameSFX, 1.2f, 0.1f, "noiseSound"},
    {SoundTipe::CarAlarm, &SoundManager::gameSFX, 1.0f, 0.05f, "carAlarmSound"},
    {SoundTipe::SwordSound, &SoundManager::playerSFX, 1.0f, 0.5f, "swordSound"},
    {SoundTipe::KunaiSound, &SoundManager::playerSFX, 1.0f, 0.5f, "kunaiSound"},
    {SoundTipe::Telephone, &SoundManager::gameSFX, 1.0f, 0.1f, "telephoneSound"},
    {SoundTipe::SmokeBombSound, &SoundManager::playerSFX, 1.0f, 0.25f, "smokeSound"},
    {SoundTipe::Coins, &SoundManager::uiSFX, 1.2f, 1.0f, "coinsSound"},
    {SoundTipe::BarrelHit, &SoundManager::uiSFX, 1.2f, 0.5f, "barrelHitSound"},
    {SoundTipe::TrapSound, &SoundManager::gameSFX, 1.0f, 0.5f, "trapSound"},
    {SoundTipe::PlayerEndAttack, &SoundManager::playerSFX, 1.0f, 0.3f, "playerEndAttack"},
    {SoundTipe::PlayerFail, &SoundManager::playerSFX, 1.0f, 0.3f, "playerFail"},
    {SoundTipe::GemSound, &SoundManager::uiSFX, 1.2f, 1.0f, "gemSound"},
    {SoundTipe::ExplSound, &SoundManager::playerSFX, 1.0f, 0.8f, "explSound"},
};

class SoundKinds : public SoundFixture {
protected:
    void Request(SoundTipe soundTipe) { EventSender::receiveUISound.Raise(soundTipe); }
    // The inner expression picks the Ref the case names out of the current manager, and the outer
    // dereference reaches the AudioSource.
    AudioSource& SourceOf(Source source) { return *(manager->*source); }
    // Lets every sound end, so each case starts from quiet sources.
    void FallSilent() {
        // These three carry the one-shots; loops on bgAudio and stepsSFX are left running.
        for (Source source : {&SoundManager::gameSFX, &SoundManager::playerSFX, &SoundManager::uiSFX}) {
            SourceOf(source).Stop();
        }
        // Stopping a source does not empty the record of what was played, so it is cleared
        // separately and the counts start from zero.
        Silent().ClearPlayed();
    }
};

TEST_F(SoundKinds, EachKindPlaysItsClipOnceOnItsSourceAtItsPitchAndVolume) {
    for (const OneShotCase& shot : kOneShots) {
        SCOPED_TRACE(shot.clip);
        FallSilent();
        Request(shot.soundTipe);
        // Asserted, not expected, because the lines below read element 0.
        ASSERT_EQ(Played().size(), 1u);
        EXPECT_EQ(Played()[0].clip, shot.clip);
        EXPECT_THAT(Played()[0].pitch, FloatEq(shot.pitch));
        // The recorded gain equals the volume set on the source, so no other factor scales a
        // one-shot in this setup.
        EXPECT_THAT(Played()[0].gain, FloatEq(shot.volume));
        EXPECT_FALSE(Played()[0].loop);
        AudioSource& source = SourceOf(shot.source);
        EXPECT_TRUE(source.isPlaying()) << "played on " << source.gameObject().name();
        EXPECT_THAT(source.pitch(), FloatEq(shot.pitch));
        EXPECT_THAT(source.volume(), FloatEq(shot.volume));
    }
}

TEST_F(SoundKinds, KindsWithoutASoundOfTheirOwnPlayNothing) {
    for (SoundTipe silent :
         {SoundTipe::StepSound, SoundTipe::AhSound, SoundTipe::FallingSound, SoundTipe::ElectricTrapSound}) {
        Request(silent);
    }
    EXPECT_THAT(Played(), IsEmpty());
}

// Pitch and volume belong to the source, so setting them reaches voices already sounding on it.
// BarrelHit over a busy uiSFX starts nothing, yet the old voice goes to pitch 1.2 and gain 0.5;
// ButtonSound starts a second voice and both end at pitch 1.0 and gain 0.3.
TEST_F(SoundKinds, IdleOnlyKindsSkipABusySourceButStillSetItsPitchAndVolume) {
    const SoundTipe idleOnly[] = {SoundTipe::NoiseSound, SoundTipe::CarAlarm, SoundTipe::Telephone,
                                  SoundTipe::BarrelHit, SoundTipe::TrapSound};
    for (const OneShotCase& shot : kOneShots) {
        // The 5 kinds listed above expect no new sound on a busy source; the other 12 rows of the
        // table expect one on top.
        const bool skips =
            std::find(std::begin(idleOnly), std::end(idleOnly), shot.soundTipe) != std::end(idleOnly);
        SCOPED_TRACE(shot.clip);
        FallSilent();
        // Something long is still sounding on the kind's source.
        SourceOf(shot.source).SetPitch(0.5f);
        SourceOf(shot.source).PlayOneShot(manager->sounds->menuSound);
        // Drops menuSound from the record, so the count below covers the request alone; the voice
        // itself keeps sounding.
        Silent().ClearPlayed();

        Request(shot.soundTipe);
        EXPECT_EQ(Played().size(), skips ? 0u : 1u);
        // Without this the loop below could pass on an empty list, or on the new voice alone.
        ASSERT_THAT(SoundingClips(), Contains(std::string("menuSound")));
        for (const auto& voice : Silent().Sounding()) {
            EXPECT_THAT(voice.settings.gain, FloatEq(shot.volume))
                << voice.clip << " takes the source's volume";
            EXPECT_THAT(voice.settings.pitch, FloatEq(shot.pitch))
                << voice.clip << " takes the source's pitch";
        }
    }
}

// Both kinds use gameSFX at pitch 1.0. The alarm finds the source busy and is skipped, but its
// volume of 0.05 replaces the telephone's 0.1 on the ringing voice.
TEST_F(SoundKinds, ACarAlarmWhileThePhoneRingsOnlyTurnsTheRingingDown) {
    Request(SoundTipe::Telephone);
    Request(SoundTipe::CarAlarm);
    EXPECT_THAT(PlayedClips(), ElementsAre("telephoneSound"));
    ASSERT_THAT(SoundingClips(), ElementsAre("telephoneSound"));
    EXPECT_THAT(Silent().Sounding()[0].settings.gain, FloatEq(0.05f));

    // At pitch 1.0 the ringing lasts just its clip's length, and the extra tenth of a second
    // carries the run past its end.
    RunFor(manager->sounds->telephoneSound->length() + 0.1f);
    Request(SoundTipe::CarAlarm);
    // The record was not cleared in between, so the first ring is still listed ahead of the alarm.
    EXPECT_THAT(PlayedClips(), ElementsAre("telephoneSound", "carAlarmSound"))
        << "a quiet source plays again";
}

TEST_F(SoundKinds, BothWinKindsPlayAVoiceOfTheNinjaAndTheJingle) {
    // With a single voice there would be nothing to choose between.
    ASSERT_GE(manager->sounds->playerWin.size(), 2u);
    for (SoundTipe win : {SoundTipe::WinSound, SoundTipe::PlayerWin}) {
        FallSilent();
        Request(win);
        ASSERT_EQ(Played().size(), 2u);
        // The voice is drawn at random, so any numbered one will do; the order is fixed, voice
        // first and jingle second.
        EXPECT_THAT(Played()[0].clip, MatchesRegex("playerWin[0-9]+"));
        EXPECT_THAT(Played()[0].gain, FloatEq(0.3f));
        EXPECT_TRUE(manager->playerSFX->isPlaying());
        EXPECT_EQ(Played()[1].clip, "winSound");
        EXPECT_THAT(Played()[1].gain, FloatEq(0.2f));
        EXPECT_TRUE(manager->uiSFX->isPlaying());
    }
}

TEST_F(SoundKinds, TheWinVoiceIsChosenAmongAllOfThem) {
    // A fixed seed gives the same draws on each run, so the test cannot fail by chance now and
    // then.
    Random::InitState(7);
    std::set<std::string> voices;
    for (int i = 0; i < 60; ++i) {
        FallSilent();
        Request(SoundTipe::WinSound);
        voices.insert(Played()[0].clip);
    }
    // The set drops duplicates, so the sizes match only if each voice came up at least once in the
    // 60 draws.
    EXPECT_EQ(voices.size(), manager->sounds->playerWin.size());
}

// Nothing is stopped between the requests: after Sea, for example, a menuSound still going would
// show up as a second entry and fail the check for a single loop.
TEST_F(SoundKinds, ABackgroundRequestReplacesTheLoopOnTheBackgroundSource) {
    const std::pair<SoundTipe, const char*> backgrounds[] = {
        {SoundTipe::Menu, "menuSound"},
        {SoundTipe::Sea, "seaSound"},
        {SoundTipe::Nature, "natureSound"},
        {SoundTipe::Night, "nightSound"},
    };
    for (const auto& [soundTipe, clip] : backgrounds) {
        SCOPED_TRACE(clip);
        Request(soundTipe);
        EXPECT_EQ(manager->bgAudio->clip()->name(), clip);
        EXPECT_THAT(SoundingClips(), ElementsAre(clip)) << "one background at a time";
        EXPECT_TRUE(Silent().Sounding()[0].settings.loop);
    }
}

// Footsteps have an event of their own, where true starts the loop on stepsSFX and false stops it.
// StepSound sent as a UI sound plays nothing.
TEST_F(SoundKinds, FootstepsLoopWhileTheNinjaWalks) {
    EventSender::receiveStepSound.Raise(true);
    ASSERT_THAT(SoundingClips(), ElementsAre("stepSound"));
    const auto steps = Silent().Sounding()[0].settings;
    EXPECT_THAT(steps.pitch, FloatEq(2.2f));
    EXPECT_THAT(steps.gain, FloatEq(0.1f));
    EXPECT_TRUE(steps.loop);
    RunFor(3.0f);
    EXPECT_TRUE(manager->stepsSFX->isPlaying());

    EventSender::receiveStepSound.Raise(false);
    EXPECT_THAT(SoundingClips(), IsEmpty());
}

struct AmbienceCase {
    EnvironmentTipe environment;
    const char* clip;
};

// The transmitter is created with its default kind, which leads to menuSound on the first frame.
// Each environment event then overrides that at once, with no frame run in between.
TEST_F(SoundKinds, TheTransmitterAsksForItsOwnLoopAtStartThenTheEnvironments) {
    auto& transmitter = GameObject::Create("Background")->AddComponent<BackgroundSoundTransmitter>();
    RunFrames(1);
    EXPECT_EQ(manager->bgAudio->clip()->name(), "menuSound");

    const AmbienceCase cases[] = {
        {EnvironmentTipe::Day, "natureSound"},
        {EnvironmentTipe::Night, "nightSound"},
        {EnvironmentTipe::SeaDay, "seaSound"},
        {EnvironmentTipe::SeaNight, "seaSound"},
    };
    for (const AmbienceCase& ambience : cases) {
        SCOPED_TRACE(ambience.clip);
        EventSender::receiveEnvironment.Raise(ambience.environment);
        EXPECT_EQ(manager->bgAudio->clip()->name(), ambience.clip);
        EXPECT_TRUE(manager->bgAudio->isPlaying());
    }
    // The environment is written back into the transmitter's own field. SeaDay and SeaNight both
    // map to Sea, so that is what the last case leaves.
    EXPECT_EQ(transmitter.soundTipe, SoundTipe::Sea);
}

TEST_F(SoundKinds, ASeaNightLevelPlaysTheSeaAmbience) {
    // Starts from Nature, so the sea heard at the end can only come from the level's environment.
    GameObject::Create("Background")->AddComponent<BackgroundSoundTransmitter>().soundTipe =
        SoundTipe::Nature;
    LevelData level;
    level.environment = EnvironmentTipe::SeaNight;
    level.ground = {{{0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f}, 0.0f, "deck"}};
    Instantiate(FieldTemplate(level));
    RunFrames(2);
    EXPECT_THAT(SoundingClips(), ElementsAre("seaSound"));
}

}  // namespace
}  // namespace rn::test
