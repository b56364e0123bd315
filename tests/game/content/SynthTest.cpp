/*
 * Checks the sound synthesis by measuring what it renders: signals are generated, filtered, mixed
 * or levelled, then judged by level, peak, zero crossings or the loudness meter instead of being
 * compared with recorded samples. Two local helpers do part of the measuring, one for the level
 * over a range and one for frequency. The filters and the meter run through tables of cases, where
 * each row becomes a test of its own.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "game/content/SynthFilter.h"
#include "game/content/SynthLoudness.h"
#include "game/content/SynthSources.h"

namespace {

using namespace synth;

// Root mean square over the half-open range [from, to). The range must not be empty, since the sum
// is divided by its length, and it must end within the signal. The total is a double so that
// adding many small squares to a large sum loses little.
float RmsOf(const Signal& signal, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) {
        sum += signal[i] * signal[i];
    }
    return static_cast<float>(std::sqrt(sum / static_cast<double>(to - from)));
}

// Counts the steps from below zero to zero or above, one in each cycle of a plain waveform, so the
// count over one second is the frequency in hertz. A signal that starts at zero and rises shows no
// crossing there, hence the tolerance of one in the callers.
int RisingZeroCrossings(const Signal& signal) {
    int crossings = 0;
    for (std::size_t i = 1; i < signal.size(); ++i) {
        crossings += signal[i - 1] < 0.0f && signal[i] >= 0.0f ? 1 : 0;
    }
    return crossings;
}

TEST(Curve, RunsStraightOrInEqualRatiosBetweenPointsAndHoldsBeyondThem) {
    const Curve line({{0.5f, 100.0f}, {1.5f, 300.0f}});
    const Curve sweep = Sweep({{0.5f, 100.0f}, {1.5f, 400.0f}});
    EXPECT_FLOAT_EQ(line.At(0.0f), 100.0f);
    EXPECT_FLOAT_EQ(line.At(1.0f), 200.0f);
    EXPECT_FLOAT_EQ(line.At(9.0f), 300.0f);
    // The sweep grows by a factor of 4 over the whole stretch, so by 2 over half of it: 100 * 2 =
    // 200, where a straight line would give 250.
    EXPECT_NEAR(sweep.At(1.0f), 200.0f, 1e-3f) << "halfway in ratio is the geometric mean";
    for (const Curve* curve : {&line, &sweep}) {
        const Signal rendered = curve->Render(SampleCount(2.0f));
        // The times lie before the first point, on it, between the two, just short of the last one
        // at 1.5 s and past it, so each branch of the rendered curve is held against At.
        for (const float t : {0.2f, 0.5f, 0.75f, 1.0f, 1.4999f, 1.9f}) {
            EXPECT_NEAR(rendered[SampleCount(t)], curve->At(t), 0.05f) << t;
        }
    }
}

TEST(Tone, EveryWaveformRunsAtTheAskedFrequencyWithinFullScale) {
    for (const Wave wave : {Wave::Sine, Wave::Triangle, Wave::Saw, Wave::Square}) {
        const Signal tone = Tone(wave, 440.0f, 1.0f);
        EXPECT_NEAR(RisingZeroCrossings(tone), 440, 1) << static_cast<int>(wave);
        EXPECT_LE(Peak(tone), 1.1f) << static_cast<int>(wave);
    }
    const Signal sine = Tone(Wave::Sine, 1000.0f, 1.0f);
    EXPECT_NEAR(RmsOf(sine, 0, sine.size()), std::sqrt(0.5f), 1e-3f) << "a clean sine";
}

// One filter setting, the frequency of the sine sent through it and the limits for its gain, a
// ratio of levels where 1 means unchanged.
struct FilterCase {
    FilterType type;
    float cutoff;
    float probe;
    float lowestGain;
    float highestGain;
};

// GoogleTest finds this overload by argument-dependent lookup and prints it for a failing case in
// place of the struct's raw bytes.
void PrintTo(const FilterCase& c, std::ostream* out) {
    *out << "filter " << static_cast<int>(c.type) << " at " << c.cutoff << " Hz probed at " << c.probe
         << " Hz";
}

class FilterResponse : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FilterResponse, PassesAndStopsTheRightFrequencies) {
    const FilterCase& c = GetParam();
    Signal tone = Tone(Wave::Sine, c.probe, 0.5f);
    // Measures the second half alone, before and after filtering, so that the filter's settling at
    // the start of the tone does not count.
    const float before = RmsOf(tone, tone.size() / 2, tone.size());
    ApplyFilter(tone, c.type, c.cutoff, c.type == FilterType::BandPass ? 4.0f : 0.707f);
    const float gain = RmsOf(tone, tone.size() / 2, tone.size()) / before;
    EXPECT_GE(gain, c.lowestGain);
    EXPECT_LE(gain, c.highestGain);
}

INSTANTIATE_TEST_SUITE_P(Filters, FilterResponse,
                         ::testing::Values(FilterCase{FilterType::LowPass, 1000.0f, 100.0f, 0.97f, 1.01f},
                                           FilterCase{FilterType::LowPass, 1000.0f, 1000.0f, 0.68f, 0.73f},
                                           FilterCase{FilterType::LowPass, 1000.0f, 8000.0f, 0.0f, 0.02f},
                                           FilterCase{FilterType::HighPass, 1000.0f, 100.0f, 0.0f, 0.02f},
                                           FilterCase{FilterType::HighPass, 1000.0f, 8000.0f, 0.97f, 1.01f},
                                           FilterCase{FilterType::BandPass, 2000.0f, 2000.0f, 0.97f, 1.01f},
                                           FilterCase{FilterType::BandPass, 2000.0f, 500.0f, 0.0f, 0.1f},
                                           FilterCase{FilterType::BandPass, 2000.0f, 8000.0f, 0.0f, 0.1f}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(Ring, AModeFallsSixtyDecibelsInItsRingTime) {
    const Signal ring = Ring({{500.0f, 0.8f, 0.4f}}, 1.0f);
    EXPECT_FLOAT_EQ(ring[0], 0.0f) << "starts from rest";
    // Ten milliseconds hold five whole cycles of 500 Hz, so both windows cover the same phases and
    // their ratio shows the decay alone.
    const std::size_t period = SampleCount(0.01f);
    const float start = RmsOf(ring, 0, period);
    const float atRingTime = RmsOf(ring, SampleCount(0.4f), SampleCount(0.4f) + period);
    EXPECT_NEAR(20.0f * std::log10(atRingTime / start), -60.0f, 1.5f);
    // One cycle of 500 Hz. Its top comes after 0.5 ms, when the decay has taken 60 * 0.0005 / 0.4
    // = 0.075 dB, so the peak reads about 0.793, inside the tolerance.
    const Signal firstPeriod(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(SampleCount(0.002f)));
    EXPECT_NEAR(Peak(firstPeriod), 0.8f, 0.01f) << "at its own amplitude";
}

TEST(Noise, TheSameSeedGivesTheSameNoise) {
    const Signal a = WhiteNoise(0.5f, 7);
    EXPECT_EQ(a, WhiteNoise(0.5f, 7));
    EXPECT_NE(a, WhiteNoise(0.5f, 8));
    EXPECT_LE(Peak(a), 1.0f);
    EXPECT_NEAR(RmsOf(a, 0, a.size()), 1.0f / std::sqrt(3.0f), 0.01f) << "uniform over [-1, 1)";
}

TEST(LoopEnds, TheCrossfadedLoopContinuesFromItsLastSampleIntoItsFirst) {
    Signal rumble = WhiteNoise(3.0f, 3);
    ApplyFilter(rumble, FilterType::LowPass, 300.0f);
    // Kept from before the crossfade, to tell the samples it changes from those it must leave
    // alone.
    const Signal rendered = rumble;
    CrossfadeLoopEnds(rumble, 0.5f);
    // The half second blended into the start is taken off the end, so 3 s of noise become a loop
    // of 2.5 s.
    const std::size_t length = SampleCount(2.5f);
    ASSERT_EQ(rumble.size(), length);
    EXPECT_FLOAT_EQ(rumble[0], rendered[length]) << "the first sample is the one that followed the last";
    EXPECT_EQ(rumble.back(), rendered[length - 1]);
    EXPECT_EQ(rumble[SampleCount(0.5f)], rendered[SampleCount(0.5f)]) << "only the fade is touched";
    // A window around the middle of the fade, where both parts sound together and a wrong blend
    // would show most. Low-passed noise wanders in level by itself, hence the wide tolerance.
    const float middle = RmsOf(rumble, SampleCount(0.2f), SampleCount(0.3f));
    const float elsewhere = RmsOf(rumble, SampleCount(1.0f), SampleCount(2.0f));
    EXPECT_NEAR(middle / elsewhere, 1.0f, 0.35f) << "the fade neither dips nor swells";
}

TEST(LoopEnds, ALoopFilteredAsLoopedRunsOnAcrossItsSeam) {
    // A slow swing that sits off zero: a plain high pass starts it from rest, so the start no longer
    // follows on from the end; filtered as looped, it does, and the offset is gone.
    Signal loop = Tone(Wave::Sine, 4.0f, 1.0f);
    // The loop now swings between 0.1 and 0.5. Four whole cycles fit in its second, so its ends
    // meet before it is filtered.
    for (float& sample : loop) {
        sample = 0.3f + 0.2f * sample;
    }
    Signal plain = loop;
    ApplyFilter(plain, FilterType::HighPass, 20.0f);
    ASSERT_GT(std::abs(plain.front() - plain.back()), 0.1f) << "the fault this guards against";

    ApplyFilterLooped(loop, FilterType::HighPass, 20.0f);
    EXPECT_NEAR(loop.front(), loop.back(), 0.001f) << "no jump where it repeats";
    double sum = 0.0;
    for (const float sample : loop) {
        sum += sample;
    }
    EXPECT_NEAR(sum / static_cast<double>(loop.size()), 0.0, 1e-3) << "the offset is gone";
}

TEST(Saturate, RoundsThePeaksOffAndKeepsThemWhereTheyWere) {
    Signal tone = Tone(Wave::Sine, 997.0f, 0.5f);
    Scale(tone, 0.5f);
    const Signal before = tone;
    Saturate(tone, 3.0f);
    EXPECT_NEAR(Peak(tone), 0.5f, 1e-4f);
    // The peak stays at 0.5 while the samples below it are raised, so the loudness grows although
    // the peak does not.
    EXPECT_GT(LoudestMoment(tone, false), LoudestMoment(before, false) + 2.0f)
        << "denser under the same peak";
    for (std::size_t i = 0; i < tone.size(); i += 97) {
        EXPECT_EQ(tone[i] > 0.0f, before[i] > 0.0f) << "each swing keeps its sign";
    }
}

TEST(MixLooped, WhatRunsPastTheEndComesInAtTheStart) {
    Signal loop(100, 0.0f);
    // Thirty samples placed at index 90 of 100 fill 90 to 99 and then 0 to 19, each at half its
    // value.
    MixLooped(loop, Signal(30, 1.0f), 90.0f / kSampleRate, 0.5f);
    EXPECT_FLOAT_EQ(loop[89], 0.0f);
    EXPECT_FLOAT_EQ(loop[90], 0.5f);
    EXPECT_FLOAT_EQ(loop[99], 0.5f);
    EXPECT_FLOAT_EQ(loop[19], 0.5f);
    EXPECT_FLOAT_EQ(loop[20], 0.0f);
}

struct LoudnessCase {
    const char* what;
    Signal signal;
    // Tells the meter whether a moment may run over the end into the start, as it does in a
    // repeating clip.
    bool loop;
    float lufs;
};

void PrintTo(const LoudnessCase& c, std::ostream* out) {
    *out << c.what;
}

class Loudness : public ::testing::TestWithParam<LoudnessCase> {};

// Reference readings of the K-weighted meter: a full-scale 1 kHz sine reads -3 LUFS, the presence
// shelf lifts high tones by up to 4 dB, deep bass reads lower, and loudness is that of the loudest
// 400 ms (a click shorter than that counts as followed by silence).
TEST_P(Loudness, ReadsAsTheWeightedMeterDoes) {
    const LoudnessCase& c = GetParam();
    EXPECT_NEAR(LoudestMoment(c.signal, c.loop), c.lufs, 0.3f);
}

// A 400 ms burst of 1 kHz that the end of a two-second clip cuts in two.
Signal SplitBySeam() {
    Signal s(SampleCount(2.0f), 0.0f);
    // From 1.8 s on, 0.2 s fit before the end and the other 0.2 s land at the start.
    MixLooped(s, Tone(Wave::Sine, 1000.0f, 0.4f), 1.8f);
    return s;
}

// Several figures follow from the first one. A tenth of the amplitude is 20 dB down, giving -23. A
// tone of 100 ms fills a quarter of the 400 ms moment, 10 * log10(1/4) = -6 dB, giving -9. Half a
// moment costs 3 dB, giving -6.
INSTANTIATE_TEST_SUITE_P(
    Meter, Loudness,
    ::testing::Values(
        LoudnessCase{"1 kHz at full scale", Tone(Wave::Sine, 997.0f, 1.0f), false, -3.0f},
        LoudnessCase{"1 kHz at a tenth",
                     [] {
                         Signal s = Tone(Wave::Sine, 997.0f, 1.0f);
                         Scale(s, 0.1f);
                         return s;
                     }(),
                     false, -23.0f},
        LoudnessCase{"8 kHz, lifted 4 dB by the shelf", Tone(Wave::Sine, 8000.0f, 1.0f), false, 0.3f},
        LoudnessCase{"30 Hz, cut 8.3 dB", Tone(Wave::Sine, 30.0f, 1.0f), false, -12.0f},
        LoudnessCase{"100 ms of 1 kHz, a quarter of a moment", Tone(Wave::Sine, 997.0f, 0.1f), false, -9.0f},
        LoudnessCase{"a second of 1 kHz after three of silence",
                     [] {
                         // Averaged over all four seconds this would read 6 dB lower; the silence
                         // must not count.
                         Signal s(SampleCount(3.0f), 0.0f);
                         MixInto(s, Tone(Wave::Sine, 997.0f, 1.0f), 3.0f);
                         return s;
                     }(),
                     false, -3.0f},
        LoudnessCase{"a loop's loud stretch split by its seam", SplitBySeam(), true, -3.0f},
        LoudnessCase{"the same stretch in a one-shot, where it is two halves", SplitBySeam(), false, -6.0f}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(Loudness, APitchedUpClipIsHeardShorterAndBrighter) {
    const Signal low = Tone(Wave::Sine, 500.0f, 1.0f);
    const Signal played = PlayedAt(low, 2.0f);
    EXPECT_NEAR(static_cast<float>(played.size()), static_cast<float>(low.size()) / 2.0f, 1.0f);
    EXPECT_NEAR(RisingZeroCrossings(played), 500, 1) << "a second's worth of cycles in half a second";
    // Playback holds the volume first and the pitch second, so these two calls differ in pitch
    // alone.
    EXPECT_GT(HeardLoudness(low, {1.0f, 2.0f}), HeardLoudness(low, {1.0f, 1.0f}) + 0.3f)
        << "1 kHz reads louder than 500 Hz on the K curve";
    EXPECT_NEAR(HeardLoudness(low, {0.1f, 1.0f}), HeardLoudness(low, {1.0f, 1.0f}) - 20.0f, 0.01f)
        << "a tenth of the volume is 20 dB down";
}

TEST(Levels, LoudnessIsSetUnlessThePeakWouldPassItsLimit) {
    Signal sine = Tone(Wave::Sine, 997.0f, 1.0f);
    const Playback quiet{0.5f, 1.0f};
    // Half volume takes 6 dB, so the clip itself has to reach -14. A full-scale sine reads -3, so
    // it must come down by 11 dB, to a peak of about 0.28, far below the limit of 0.9.
    SetHeardLoudness(sine, quiet, -20.0f, 0.9f);
    EXPECT_NEAR(HeardLoudness(sine, quiet), -20.0f, 0.05f);
    EXPECT_NEAR(Peak(sine), 0.283f, 0.003f) << "a 1 kHz sine at -14 LUFS, which half volume brings to -20";

    // Nearly silent but for one spike: the gain that would bring it to -10 would lift the spike
    // far past 0.9, so the peak limit decides and the clip stays quieter than asked.
    Signal spiky(SampleCount(1.0f), 0.01f);
    spiky[100] = 0.5f;
    SetHeardLoudness(spiky, {}, -10.0f, 0.9f);
    EXPECT_FLOAT_EQ(Peak(spiky), 0.9f);
}

TEST(Levels, ClipsClampInsteadOfWrappingAround) {
    const rn::ClipPtr clip = ToClip("loud", {0.5f, 1.5f, -2.0f, 0.0f});
    // 0.5 * 32767 = 16383.5 rounds to 16384. The range is symmetric, so -2.0 ends at -32767 and
    // not at -32768.
    EXPECT_THAT(clip->samples(), ::testing::ElementsAre(16384, 32767, -32767, 0));
    EXPECT_EQ(clip->name(), "loud");
}

}  // namespace
