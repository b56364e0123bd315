#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/content/SoundsContainer.h"

namespace {

using ::testing::UnorderedElementsAreArray;

constexpr float kFullScale = 32768.0f;

float Sample(const rn::AudioClip& clip, std::size_t i) {
    return static_cast<float>(clip.samples()[i]) / kFullScale;
}

float PeakOf(const rn::AudioClip& clip) {
    float peak = 0.0f;
    for (std::size_t i = 0; i < clip.samples().size(); ++i) {
        peak = std::max(peak, std::abs(Sample(clip, i)));
    }
    return peak;
}

// dB of full scale of the loudest 100 ms.
float LoudestTenthDb(const rn::AudioClip& clip) {
    const std::size_t window = std::min<std::size_t>(4410, clip.samples().size());
    double loudest = 0.0;
    for (std::size_t start = 0; start + window <= clip.samples().size(); start += window / 4) {
        double sum = 0.0;
        for (std::size_t i = start; i < start + window; ++i) {
            sum += Sample(clip, i) * Sample(clip, i);
        }
        loudest = std::max(loudest, sum / window);
    }
    return 10.0f * static_cast<float>(std::log10(loudest));
}

// The clip read as a loop and smoothed over 16 samples, so that hiss does not hide a jump in the
// lower sounds underneath.
std::vector<float> SmoothedLoop(const rn::AudioClip& clip) {
    constexpr std::size_t kWidth = 16;
    const std::size_t n = clip.samples().size();
    std::vector<float> smooth(n);
    double sum = 0.0;
    for (std::size_t i = 0; i < kWidth; ++i) {
        sum += Sample(clip, n - kWidth + i);
    }
    for (std::size_t i = 0; i < n; ++i) {
        sum += Sample(clip, i) - Sample(clip, (i + n - kWidth) % n);
        smooth[i] = static_cast<float>(sum / kWidth);
    }
    return smooth;
}

// How sharply a looped waveform bends at sample i (its second difference).
float BendAt(const std::vector<float>& loop, std::size_t i) {
    const std::size_t n = loop.size();
    return std::abs(loop[(i + 1) % n] - 2.0f * loop[i % n] + loop[(i + n - 1) % n]);
}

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
    EXPECT_THAT(names, UnorderedElementsAreArray(expected));
    EXPECT_EQ(sounds().airAlarmSound->name(), "airAlarmSound");
    EXPECT_EQ(sounds().enemyElectrocuted->name(), "enemyElectrocuted");
    EXPECT_EQ(sounds().playerWin.size(), 3u);
}

TEST_F(SoundSet, EveryClipIsAudibleAndStaysClearOfFullScale) {
    for (const auto& entry : sounds().Entries()) {
        const float peak = PeakOf(*entry.clip);
        EXPECT_LE(peak, 0.9f) << entry.clip->name();
        EXPECT_GE(peak, 0.1f) << entry.clip->name();
    }
}

TEST_F(SoundSet, LoudnessIsBalancedBetweenClips) {
    for (const auto& entry : sounds().Entries()) {
        const float loudest = LoudestTenthDb(*entry.clip);
        // Loops play under everything else and sit a little lower.
        const float low = entry.loop ? -26.0f : -22.0f;
        EXPECT_GE(loudest, low) << entry.clip->name();
        EXPECT_LE(loudest, -10.0f) << entry.clip->name();
    }
}

TEST_F(SoundSet, OneShotsStartAndEndInSilence) {
    for (const auto& entry : sounds().Entries()) {
        if (entry.loop) {
            continue;
        }
        const rn::AudioClip& clip = *entry.clip;
        EXPECT_LT(std::abs(Sample(clip, 0)), 0.01f) << clip.name() << " clicks as it starts";
        EXPECT_LT(std::abs(Sample(clip, clip.samples().size() - 1)), 0.001f) << clip.name() << " is cut off";
    }
}

TEST_F(SoundSet, LoopsRunOnWithoutASeam) {
    int loops = 0;
    for (const auto& entry : sounds().Entries()) {
        if (!entry.loop) {
            continue;
        }
        ++loops;
        const rn::AudioClip& clip = *entry.clip;
        const std::vector<float> loop = SmoothedLoop(clip);
        const std::size_t n = loop.size();
        // The seam may bend the waveform no more than the quarter second on either side of it does.
        constexpr std::size_t kSeam = 32;
        constexpr std::size_t kAround = 11025;
        float seamBend = 0.0f;
        float aroundBend = 0.0f;
        for (std::size_t i = n - kAround; i < n + kAround; ++i) {
            const bool atSeam = i + kSeam >= n && i <= n + kSeam;
            float& worst = atSeam ? seamBend : aroundBend;
            worst = std::max(worst, BendAt(loop, i));
        }
        EXPECT_LE(seamBend, aroundBend) << clip.name() << " jumps where it repeats";
    }
    EXPECT_EQ(loops, 6) << "menu, three ambiences, footsteps and the electric buzz loop";
}

TEST_F(SoundSet, LengthsSuitTheirUse) {
    struct Expected {
        const rn::ClipPtr& clip;
        float shortest;
        float longest;
    };
    const Expected expected[] = {
        {sounds().airAlarmSound, 1.3f, 1.7f},  // one siren sounding of the alarm countdown
        {sounds().menuSound, 8.0f, 20.0f},     // long enough not to be heard repeating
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
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].clip->samples(), second[i].clip->samples()) << first[i].clip->name();
        EXPECT_NE(first[i].clip->id(), second[i].clip->id()) << "a new build makes new clips";
    }
}

}  // namespace
