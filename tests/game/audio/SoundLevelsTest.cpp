/*
 * Checks that the dispatcher plays clips with the same volume, pitch and loop setting that the
 * sound set lists for them. Expected turns the set's entries into a table by clip name, and
 * ExpectPlayedAsLevelled looks up each recorded play in it. The tests raise the requests and leave
 * the comparison to that helper.
 */
#include <map>
#include <set>
#include <string>

#include "SoundFixture.h"
#include "game/frame/GlobalGameBools.h"

namespace rn::test {
namespace {

using ::testing::FloatEq;
using ::testing::IsEmpty;

// The sound set makes each clip loud enough for the volume and pitch it is played at; if the
// dispatcher played one differently, it would be heard too loud or too quiet for its kind.
class SoundLevels : public SoundFixture {
protected:
    // Keyed by clip name, because that is what the backend records. Names must be unique, or a
    // later entry would replace an earlier one.
    std::map<std::string, synth::Playback> Expected() const {
        std::map<std::string, synth::Playback> playbacks;
        for (const SoundsContainer::Entry& entry : manager->sounds->Entries()) {
            playbacks[entry.clip->name()] = entry.playback;
        }
        return playbacks;
    }

    // Passes when nothing was played, so callers check separately whether a sound was due.
    void ExpectPlayedAsLevelled(const std::string& request) {
        const auto expected = Expected();
        for (const auto& sound : Played()) {
            SCOPED_TRACE(request + " played " + sound.clip);
            const auto found = expected.find(sound.clip);
            ASSERT_NE(found, expected.end());
            EXPECT_THAT(sound.gain, FloatEq(found->second.volume));
            EXPECT_THAT(sound.pitch, FloatEq(found->second.pitch));
            EXPECT_EQ(sound.loop, found->second.loop);
        }
    }
};

TEST_F(SoundLevels, EveryKindIsPlayedAtTheVolumeAndPitchItsClipWasLevelledFor) {
    const std::set<SoundTipe> silent = {SoundTipe::StepSound, SoundTipe::AhSound, SoundTipe::FallingSound,
                                        SoundTipe::ElectricTrapSound};
    GlobalGameBools::searchLightAlarm = true;  // so that the alarm sounds
    // Relies on the kinds being numbered without gaps from 0 and on ExplSound being the last. A
    // kind added after it would not be visited.
    for (int kind = 0; kind <= static_cast<int>(SoundTipe::ExplSound); ++kind) {
        // Some kinds skip a busy source, so a sound left from the kind before could make this one
        // seem silent.
        for (Ref<AudioSource> SoundManager::*source : {&SoundManager::gameSFX, &SoundManager::playerSFX,
                                                       &SoundManager::uiSFX, &SoundManager::bgAudio}) {
            (manager->*source)->Stop();
        }
        Silent().ClearPlayed();
        EventSender::receiveUISound.Raise(static_cast<SoundTipe>(kind));
        EXPECT_EQ(Played().empty(), silent.contains(static_cast<SoundTipe>(kind))) << "kind " << kind;
        ExpectPlayedAsLevelled("kind " + std::to_string(kind));
    }
    GlobalGameBools::searchLightAlarm = false;
}

TEST_F(SoundLevels, FootstepsArePlayedAsTheyWereLevelled) {
    EventSender::receiveStepSound.Raise(true);
    ASSERT_THAT(Played(), ::testing::Not(IsEmpty()));
    ExpectPlayedAsLevelled("footsteps");
}

}  // namespace
}  // namespace rn::test
