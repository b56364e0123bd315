#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "game/content/SoundExport.h"
#include "game/content/SoundsContainer.h"
#include "game/content/SynthFilter.h"
#include "game/content/SynthLoudness.h"

// The sound set as --export-sounds writes it, measured the way one would with an audio editor: the
// files are what a listener hears, after the 16-bit rounding.
namespace {

using Kind = SoundsContainer::Kind;

struct Clip {
    std::string name;
    Kind kind;
    synth::Playback playback;
    std::vector<float> samples;  // full scale is 1
};

// A 16-bit mono 44.1 kHz file as SoundExport writes it: a 44-byte header, then the samples.
std::vector<float> ReadWav(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_GE(bytes.size(), 44u) << file;
    if (bytes.size() < 44) {
        return {};
    }
    EXPECT_EQ(std::string(bytes.data(), 4), "RIFF") << file;
    EXPECT_EQ(std::string(bytes.data() + 8, 4), "WAVE") << file;
    std::uint16_t channels = 0, bits = 0;
    std::uint32_t rate = 0;
    std::memcpy(&channels, bytes.data() + 22, 2);
    std::memcpy(&rate, bytes.data() + 24, 4);
    std::memcpy(&bits, bytes.data() + 34, 2);
    EXPECT_EQ(channels, 1) << file;
    EXPECT_EQ(rate, 44100u) << file;
    EXPECT_EQ(bits, 16) << file;
    std::vector<float> samples((bytes.size() - 44) / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        std::int16_t value = 0;
        std::memcpy(&value, bytes.data() + 44 + 2 * i, 2);
        samples[i] = static_cast<float>(value) / 32768.0f;
    }
    return samples;
}

float Db(double amplitude) {
    return 20.0f * static_cast<float>(std::log10(amplitude));
}

double Rms(const std::vector<float>& samples, std::size_t from, std::size_t count) {
    double sum = 0.0;
    for (std::size_t i = from; i < from + count; ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
    }
    return std::sqrt(sum / static_cast<double>(count));
}

// dB of full scale of the loudest 400 ms, unweighted.
float LoudestMomentDb(const std::vector<float>& samples) {
    const std::size_t window = std::min<std::size_t>(17640, samples.size());
    double loudest = 0.0;
    for (std::size_t start = 0; start + window <= samples.size(); start += window / 4) {
        loudest = std::max(loudest, Rms(samples, start, window));
    }
    return Db(loudest);
}

// How loud each kind is heard where the game plays it, at its source's volume and pitch: LUFS of
// the loudest 400 ms. Clicks answer a touch under the music, rewards sound above them, hits lead
// in a level and the bomb tops them; the noises that call the guards are clear but not hits, and
// footsteps and the levels' backgrounds stay underneath.
struct Band {
    Kind kind;
    const char* what;
    float quietest;
    float loudest;
};
constexpr Band kBands[] = {
    {Kind::Click, "click", -33.0f, -27.0f},       {Kind::Reward, "reward", -28.0f, -22.0f},
    {Kind::Hit, "hit", -24.0f, -18.0f},           {Kind::Blast, "blast", -19.0f, -13.0f},
    {Kind::Alert, "alert", -31.0f, -25.0f},       {Kind::Step, "footstep", -40.0f, -33.0f},
    {Kind::Voice, "voice", -28.0f, -22.0f},       {Kind::Music, "music", -31.0f, -25.0f},
    {Kind::Ambience, "ambience", -33.0f, -28.0f},
};

class ExportedSounds : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        rn::test::TempFolder folder;
        ASSERT_TRUE(ExportSoundSet(folder.Path()));
        clips_ = new std::vector<Clip>;
        for (const SoundsContainer::Entry& entry : SoundsContainer::Shared().Entries()) {
            const std::string& name = entry.clip->name();
            clips_->push_back({name, entry.kind, entry.playback, ReadWav(folder / (name + ".wav"))});
        }
    }
    static void TearDownTestSuite() {
        delete clips_;
        clips_ = nullptr;
    }
    static const std::vector<Clip>& clips() { return *clips_; }
    static const Clip& Named(const std::string& name) {
        return *std::find_if(clips().begin(), clips().end(), [&](const Clip& c) { return c.name == name; });
    }

private:
    static inline std::vector<Clip>* clips_ = nullptr;
};

TEST_F(ExportedSounds, EachKindIsHeardAsLoudAsItsBandAtTheVolumeAndPitchItIsPlayedAt) {
    ASSERT_EQ(clips().size(), SoundsContainer::Shared().Entries().size());
    std::map<Kind, std::vector<float>> levels;
    for (const Clip& clip : clips()) {
        ASSERT_FALSE(clip.samples.empty()) << clip.name;
        const Band& band = *std::find_if(std::begin(kBands), std::end(kBands),
                                         [&](const Band& b) { return b.kind == clip.kind; });
        const float level = synth::HeardLoudness(clip.samples, clip.playback);
        EXPECT_GE(level, band.quietest) << clip.name << " is heard too quietly for a " << band.what;
        EXPECT_LE(level, band.loudest) << clip.name << " is heard too loudly for a " << band.what;
        levels[clip.kind].push_back(level);
    }
    const auto& clicks = levels[Kind::Click];
    EXPECT_LE(
        *std::max_element(clicks.begin(), clicks.end()) - *std::min_element(clicks.begin(), clicks.end()),
        3.0f)
        << "one click may not stand out from the others";
    EXPECT_EQ(levels[Kind::Music].size() + levels[Kind::Ambience].size(), 4u)
        << "the menu tune and three ambiences";
}

TEST_F(ExportedSounds, LoopsAreSteadyOverTheirWholeLength) {
    // A loop under the game must not be mostly silence between loud moments, nor stay at its peak.
    for (const Clip& clip : clips()) {
        if (clip.kind != Kind::Music && clip.kind != Kind::Ambience) {
            continue;
        }
        const float swing = LoudestMomentDb(clip.samples) - Db(Rms(clip.samples, 0, clip.samples.size()));
        EXPECT_GE(swing, 1.5f) << clip.name << " never breathes";
        EXPECT_LE(swing, 10.0f) << clip.name << " is mostly silence";
    }
}

TEST_F(ExportedSounds, NothingClipsOrSitsOffCentre) {
    for (const Clip& clip : clips()) {
        const auto [low, high] = std::minmax_element(clip.samples.begin(), clip.samples.end());
        const float peak = std::max(-*low, *high);
        EXPECT_LE(peak, 0.9f) << clip.name << " reaches full scale";
        EXPECT_GE(peak, 0.1f) << clip.name << " is barely audible";
        double sum = 0.0;
        for (const float sample : clip.samples) {
            sum += sample;
        }
        // -66 dB: far below hearing, and no click when a playing clip is cut.
        EXPECT_LT(std::abs(sum / static_cast<double>(clip.samples.size())), 0.0005)
            << clip.name << " has an offset";
    }
}

TEST_F(ExportedSounds, OneShotsStartAndEndInSilence) {
    for (const Clip& clip : clips()) {
        if (clip.playback.loop) {
            continue;
        }
        EXPECT_LT(std::abs(clip.samples.front()), 0.01f) << clip.name << " clicks as it starts";
        EXPECT_LT(std::abs(clip.samples.back()), 0.001f) << clip.name << " is cut off";
    }
}

// The clip read as a loop and smoothed over 16 samples, so that hiss does not hide a jump in the lower
// sounds underneath.
std::vector<float> SmoothedLoop(const std::vector<float>& samples) {
    constexpr std::size_t kWidth = 16;
    const std::size_t n = samples.size();
    std::vector<float> smooth(n);
    double sum = 0.0;
    for (std::size_t i = 0; i < kWidth; ++i) {
        sum += samples[n - kWidth + i];
    }
    for (std::size_t i = 0; i < n; ++i) {
        sum += samples[i] - samples[(i + n - kWidth) % n];
        smooth[i] = static_cast<float>(sum / kWidth);
    }
    return smooth;
}

// The step from sample i - 1 to i of a looped waveform, and how sharply it bends there.
float StepAt(const std::vector<float>& loop, std::size_t i) {
    const std::size_t n = loop.size();
    return std::abs(loop[i % n] - loop[(i + n - 1) % n]);
}
float BendAt(const std::vector<float>& loop, std::size_t i) {
    const std::size_t n = loop.size();
    return std::abs(loop[(i + 1) % n] - 2.0f * loop[i % n] + loop[(i + n - 1) % n]);
}

TEST_F(ExportedSounds, LoopsRunOnWithoutASeam) {
    int loops = 0;
    for (const Clip& clip : clips()) {
        if (!clip.playback.loop) {
            continue;
        }
        ++loops;
        const std::size_t n = clip.samples.size();
        // Across the seam, from the last sample to the first, the wave may move and bend no more than
        // it does anywhere in the quarter second on either side.
        constexpr std::size_t kSeam = 32;
        constexpr std::size_t kAround = 11025;
        const std::vector<float> smooth = SmoothedLoop(clip.samples);
        float seamStep = 0.0f, aroundStep = 0.0f, seamBend = 0.0f, aroundBend = 0.0f;
        for (std::size_t i = n - kAround; i < n + kAround; ++i) {
            const bool atSeam = i + kSeam >= n && i <= n + kSeam;
            float& step = atSeam ? seamStep : aroundStep;
            float& bend = atSeam ? seamBend : aroundBend;
            step = std::max(step, StepAt(clip.samples, i));
            bend = std::max(bend, BendAt(smooth, i));
        }
        EXPECT_LE(seamStep, aroundStep) << clip.name << " jumps where it repeats";
        EXPECT_LE(seamBend, aroundBend) << clip.name << " bends where it repeats";
    }
    EXPECT_EQ(loops, 6) << "menu, three ambiences, footsteps and the electric buzz loop";
}

// Normalised correlation of two equally long stretches: 1 for copies.
double Likeness(const std::vector<float>& samples, std::size_t a, std::size_t b, std::size_t count) {
    double ab = 0.0, aa = 0.0, bb = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        ab += static_cast<double>(samples[a + i]) * samples[b + i];
        aa += static_cast<double>(samples[a + i]) * samples[a + i];
        bb += static_cast<double>(samples[b + i]) * samples[b + i];
    }
    return ab / std::sqrt(aa * bb);
}

TEST_F(ExportedSounds, TheMenuTuneIsLongGentleAndNeverRepeatsItself) {
    // Heard for minutes on end: it must take a while to come round, with no stretch of it a copy of
    // another, and keep to soft low notes rather than bright ones.
    const std::vector<float>& tune = Named("menuSound").samples;
    const std::size_t second = 44100;
    EXPECT_GE(tune.size(), 60 * second) << "five minutes in the menu hear it five times at most";
    const std::size_t stretch = 4 * second;
    for (std::size_t a = 0; a + stretch <= tune.size(); a += second) {
        for (std::size_t b = a + stretch; b + stretch <= tune.size(); b += second) {
            EXPECT_LT(Likeness(tune, a, b, stretch), 0.85)
                << "the stretches from " << a / second << " s and " << b / second << " s";
        }
    }
    // The first difference of a pure tone of f Hz has 2 sin(pi f / 44100) times its loudness; under
    // 0.21 is the brightness of a 1.5 kHz tone.
    double steps = 0.0;
    for (std::size_t i = 1; i < tune.size(); ++i) {
        steps += static_cast<double>(tune[i] - tune[i - 1]) * (tune[i] - tune[i - 1]);
    }
    const double brightness = std::sqrt(steps / static_cast<double>(tune.size())) / Rms(tune, 0, tune.size());
    EXPECT_LT(brightness, 2.0 * std::sin(std::numbers::pi * 1500.0 / 44100.0));
}

// Beats per minute at which the tune's note onsets repeat best: the rises of its loudness in 10 ms
// frames, compared with themselves a beat later round the loop.
float Tempo(const std::vector<float>& tune) {
    constexpr std::size_t kFrame = 441;
    std::vector<double> energy;
    for (std::size_t start = 0; start + kFrame <= tune.size(); start += kFrame) {
        energy.push_back(std::log(1e-9 + Rms(tune, start, kFrame)));
    }
    const std::size_t n = energy.size();
    std::vector<double> onsets(n);
    for (std::size_t i = 0; i < n; ++i) {
        onsets[i] = std::max(0.0, energy[i] - energy[(i + n - 1) % n]);
    }
    float best = 0.0f;
    double bestMatch = -1.0;
    for (float bpm = 60.0f; bpm <= 180.0f; bpm += 0.5f) {
        const auto lag = static_cast<std::size_t>(std::lround(6000.0f / bpm));
        double match = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            match += onsets[i] * onsets[(i + lag) % n];
        }
        if (match > bestMatch) {
            bestMatch = match;
            best = bpm;
        }
    }
    return best;
}

TEST_F(ExportedSounds, TheMenuTuneWalksAtAnEasyPaceAndRisesAndFalls) {
    const std::vector<float>& tune = Named("menuSound").samples;
    const float bpm = Tempo(tune);
    EXPECT_GE(bpm, 88.0f);
    EXPECT_LE(bpm, 112.0f);
    // Its sections differ in strength, but none drops away to nothing.
    const std::size_t stretch = 2 * 44100;
    float quietest = 0.0f, loudest = -100.0f;
    for (std::size_t start = 0; start + stretch <= tune.size(); start += stretch) {
        const float level = Db(Rms(tune, start, stretch));
        quietest = std::min(quietest, level);
        loudest = std::max(loudest, level);
    }
    EXPECT_GE(loudest - quietest, 3.0f) << "a wall of even sound tires the ear";
    EXPECT_LE(loudest - quietest, 12.0f);
}

// Share of a clip's energy above 6 kHz, in dB, through two high passes (a steep edge).
float HissShareDb(const std::vector<float>& samples) {
    std::vector<float> hiss = samples;
    synth::ApplyFilter(hiss, synth::FilterType::HighPass, 6000.0f);
    synth::ApplyFilter(hiss, synth::FilterType::HighPass, 6000.0f);
    const double whole = Rms(samples, 0, samples.size());
    return Db(Rms(hiss, 0, hiss.size()) / whole);
}

TEST_F(ExportedSounds, NothingHisses) {
    // A tenth of the energy above 6 kHz is bright for a hit or a crinkle; a loop, heard on and on,
    // keeps under a twenty-fifth.
    for (const Clip& clip : clips()) {
        EXPECT_LE(HissShareDb(clip.samples), clip.playback.loop ? -14.0f : -10.0f) << clip.name;
    }
}

}  // namespace
