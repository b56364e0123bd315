/*
 * Checks a guard's voice against the silent audio backend's record of played clips. The fixture
 * makes one standing guard; the tests trigger its sounds directly or through its animation, run
 * time forward, then read the record and the guard's AudioSource. The cry and the shock buzz both
 * come from that one source, so its clip, loop and pitch depend on which was set up last.
 */
#include "GuardFixture.h"
#include "engine/audio/AudioSource.h"
#include "game/content/SoundsContainer.h"
#include "game/enemies/EnemySoundManager.h"

namespace rn::test {
namespace {

class GuardVoice : public GuardFixture {
protected:
    void SetUp() override {
        GuardFixture::SetUp();
        guard = &MakeGuard(Standing());
        voice = guard->enemySound.Get();
        audio = voice->voiseAudio.Get();
        // Cleared after the guard is made, so that a sound played while building it cannot add to
        // the counts.
        AudioSystem::Get().silentBackend()->ClearPlayed();
    }

    static int TimesPlayed(const ClipPtr& clip) {
        int count = 0;
        for (const auto& sound : AudioSystem::Get().silentBackend()->played()) {
            count += sound.clip == clip->name();
        }
        return count;
    }

    WarningSignal* guard = nullptr;
    EnemySoundManager* voice = nullptr;
    AudioSource* audio = nullptr;
};

TEST_F(GuardVoice, TheCryComesAQuarterToHalfASecondLateAtASlightlyLowerPitch) {
    const ClipPtr& cry = SoundsContainer::Shared().enemyAlarmed;
    voice->EnemyAhSound();
    RunFor(0.23f);
    EXPECT_EQ(TimesPlayed(cry), 0);
    // Ends at 0.23 + 0.3 = 0.53 seconds, just past the longest delay of half a second.
    RunFor(0.3f);
    EXPECT_EQ(TimesPlayed(cry), 1);
    EXPECT_GE(audio->pitch(), 0.8f);
    EXPECT_LE(audio->pitch(), 0.9f);
    EXPECT_FLOAT_EQ(audio->volume(), 0.2f);
    EXPECT_FALSE(audio->loop());
}

// Alarms close together, while a cry is on its way or sounding, give one cry.
TEST_F(GuardVoice, OverlappingAlarmsDoNotStackCries) {
    const ClipPtr& cry = SoundsContainer::Shared().enemyAlarmed;
    voice->EnemyAhSound();
    // At 0.1 seconds the first cry is still waiting, and at 0.6 it is sounding, so the second and
    // third alarms meet two different states.
    RunFor(0.1f);
    voice->EnemyAhSound();
    RunFor(0.5f);
    ASSERT_TRUE(audio->isPlaying());
    voice->EnemyAhSound();
    RunFor(0.5f);
    EXPECT_EQ(TimesPlayed(cry), 1);
}

TEST_F(GuardVoice, TheShockBuzzLoopsUntilTheDeathSilencesIt) {
    guard->enemyAnimation->EnemyShock(true);
    EXPECT_TRUE(guard->enemyAnimation->animator->GetBool("shock"));
    RunFor(3.0f);
    EXPECT_TRUE(audio->isPlaying()) << "the buzz loops";
    EXPECT_TRUE(audio->loop());
    EXPECT_EQ(audio->clip(), SoundsContainer::Shared().enemyElectrocuted);
    guard->enemyAnimation->EnemyDie();
    EXPECT_FALSE(audio->isPlaying());
    EXPECT_FALSE(guard->enemyAnimation->animator->GetBool("shock"));
    EXPECT_TRUE(guard->enemyAnimation->animator->IsTriggerSet("die"));
}

TEST_F(GuardVoice, ADeathDuringTheBuzzsRetuneKeepsTheGuardQuiet) {
    guard->enemyAnimation->EnemyShock(true);
    // The buzz has been asked for but has not played yet, which the zero count below confirms.
    RunFor(0.1f);
    guard->enemyAnimation->EnemyDie();
    RunFor(1.0f);
    EXPECT_FALSE(audio->isPlaying());
    EXPECT_EQ(TimesPlayed(SoundsContainer::Shared().enemyElectrocuted), 0);
}

}  // namespace
}  // namespace rn::test
