/*
 * Checks the sound set as the game receives it: which clips exist and under what names, how long
 * they last, that the victory voices differ and that a rebuild gives the same samples. The tests
 * read one shared container through the fixture and change nothing in it. The rebuild test makes a
 * second container of its own to compare with the shared one.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "game/content/SoundsContainer.h"

namespace {

using ::testing::UnorderedElementsAreArray;

class SoundSet : public ::testing::Test {
protected:
    static const SoundsContainer& sounds() { return SoundsContainer::Shared(); }
};

TEST_F(SoundSet, HoldsEveryClipTheGameAsksForUnderItsName) {
    const std::vector<std::string> expected{
        "menuSound",         "seaSound",        "natureSound", "nightSound", "buttonSound",    "errorSound",
        "scrollSound",       "bellSound",       "coinsSound",  "gemSound",   "noiseSound",     "winSound",
        "stepSound",         "carAlarmSound",   "swordSound",  "kunaiSound", "telephoneSound", "smokeSound",
        "airAlarmSound",     "barrelHitSound",  "trapSound",   "explSound",  "enemyAlarmed",   "enemyDie",
        "enemyElectrocuted", "playerEndAttack", "playerFail",  "playerWin1", "playerWin2",     "playerWin3"};
    std::vector<std::string> names;
    for (const auto& entry : sounds().Entries()) {
        ASSERT_NE(entry.clip, nullptr);
        names.push_back(entry.clip->name());
        EXPECT_EQ(entry.clip->sampleRate(), 44100) << entry.clip->name();
        EXPECT_GT(entry.clip->length(), 0.05f) << entry.clip->name();
    }
    // The order of the entries is free, but a missing, extra or doubled name fails, since each
    // name must pair with one expected name.
    EXPECT_THAT(names, UnorderedElementsAreArray(expected));
    EXPECT_EQ(sounds().airAlarmSound->name(), "airAlarmSound");
    EXPECT_EQ(sounds().enemyElectrocuted->name(), "enemyElectrocuted");
    EXPECT_EQ(sounds().playerWin.size(), 3u);
}

TEST_F(SoundSet, LengthsSuitTheirUse) {
    struct Expected {
        const rn::ClipPtr& clip;
        float shortest;
        float longest;
    };
    const Expected expected[] = {
        {sounds().airAlarmSound, 1.3f, 1.7f},  // one siren sounding of the alarm countdown
        {sounds().menuSound, 60.0f, 120.0f},   // long enough not to be heard repeating
        {sounds().seaSound, 8.0f, 20.0f},
        {sounds().natureSound, 8.0f, 20.0f},
        {sounds().nightSound, 8.0f, 20.0f},
        {sounds().buttonSound, 0.03f, 0.3f},  // interface feedback must be quick
        {sounds().errorSound, 0.1f, 0.6f},
        {sounds().enemyAlarmed, 0.15f, 0.6f},
    };
    for (const Expected& e : expected) {
        EXPECT_GE(e.clip->length(), e.shortest) << e.clip->name();
        EXPECT_LE(e.clip->length(), e.longest) << e.clip->name();
    }
}

TEST_F(SoundSet, VictoryVoicesDifferFromEachOther) {
    const auto& voices = sounds().playerWin;
    // Starting b past a compares each pair once and no voice with itself: three voices give 0-1,
    // 0-2 and 1-2.
    for (std::size_t a = 0; a < voices.size(); ++a) {
        for (std::size_t b = a + 1; b < voices.size(); ++b) {
            EXPECT_NE(voices[a]->samples(), voices[b]->samples()) << a << " and " << b;
        }
    }
}

TEST_F(SoundSet, BuildsTheSameSoundsEveryTime) {
    const SoundsContainer again = SoundsContainer::Build();
    const auto first = sounds().Entries();
    const auto second = again.Entries();
    // Asserted before the loop, which uses one index for both lists.
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // The match is exact, so noise used in a clip has to come out the same in each build; the
        // ids must still differ.
        EXPECT_EQ(first[i].clip->samples(), second[i].clip->samples()) << first[i].clip->name();
        EXPECT_NE(first[i].clip->id(), second[i].clip->id()) << "a new build makes new clips";
    }
}

}  // namespace
