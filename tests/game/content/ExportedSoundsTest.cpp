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

// The sound set as --export-sounds writes it, measured the way one would with an audio editor: the
// files are what a listener hears, after the 16-bit rounding.
namespace {

using Kind = SoundsContainer::Kind;

struct Clip {
    std::string name;
    Kind kind;
    bool loop;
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

// dB of full scale of the loudest 100 ms: short clips are heard by their loudest moment.
float LoudestTenthDb(const std::vector<float>& samples) {
    const std::size_t window = std::min<std::size_t>(4410, samples.size());
    double loudest = 0.0;
    for (std::size_t start = 0; start + window <= samples.size(); start += window / 8) {
        loudest = std::max(loudest, Rms(samples, start, window));
    }
    return Db(loudest);
}

// How loud each kind is made, loudest 100 ms in dB of full scale. Effects differ the most on purpose:
// alarms and steps that repeat sit low, the explosion high.
struct Band {
    Kind kind;
    const char* what;
    float quietest;
    float loudest;
};
constexpr Band kBands[] = {
    {Kind::Interface, "interface", -20.0f, -16.5f},
    {Kind::Effect, "effect", -19.5f, -10.0f},
    {Kind::Voice, "voice", -16.0f, -14.0f},
    {Kind::Music, "music or ambience", -22.0f, -20.0f},
};

class ExportedSounds : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        rn::test::TempFolder folder;
        ASSERT_TRUE(ExportSoundSet(folder.Path()));
        clips_ = new std::vector<Clip>;
        for (const SoundsContainer::Entry& entry : SoundsContainer::Shared().Entries()) {
            const std::string& name = entry.clip->name();
            clips_->push_back({name, entry.kind, entry.loop, ReadWav(folder / (name + ".wav"))});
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

TEST_F(ExportedSounds, EachKindIsAsLoudAsItsBandAndTheInterfaceClipsMatchEachOther) {
    ASSERT_EQ(clips().size(), SoundsContainer::Shared().Entries().size());
    std::map<Kind, std::vector<float>> levels;
    for (const Clip& clip : clips()) {
        ASSERT_FALSE(clip.samples.empty()) << clip.name;
        const Band& band = *std::find_if(std::begin(kBands), std::end(kBands),
                                         [&](const Band& b) { return b.kind == clip.kind; });
        const float level = LoudestTenthDb(clip.samples);
        EXPECT_GE(level, band.quietest) << clip.name << " is too quiet for a " << band.what << " sound";
        EXPECT_LE(level, band.loudest) << clip.name << " is too loud for a " << band.what << " sound";
        levels[clip.kind].push_back(level);
    }
    const auto& interface = levels[Kind::Interface];
    EXPECT_LE(*std::max_element(interface.begin(), interface.end()) -
                  *std::min_element(interface.begin(), interface.end()),
              3.0f)
        << "one click may not stand out from the others";
    EXPECT_EQ(levels[Kind::Music].size(), 4u) << "the menu tune and three ambiences";
}

TEST_F(ExportedSounds, LoopsAreSteadyOverTheirWholeLength) {
    // A loop under the game must not be mostly silence between loud moments, nor stay at its peak.
    for (const Clip& clip : clips()) {
        if (clip.kind != Kind::Music) {
            continue;
        }
        const float whole = Db(Rms(clip.samples, 0, clip.samples.size()));
        EXPECT_GE(whole, -32.0f) << clip.name;
        EXPECT_LE(whole, -24.0f) << clip.name;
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
        if (clip.loop) {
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
        if (!clip.loop) {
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

TEST_F(ExportedSounds, TheMenuTuneIsLongGentleAndNeverRepeatsABar) {
    // Heard for minutes on end: it must take a while to come round, with no bar a copy of another,
    // and keep to soft low notes rather than bright ones.
    const std::vector<float>& tune = Named("menuSound").samples;
    const float seconds = static_cast<float>(tune.size()) / 44100.0f;
    EXPECT_GE(seconds, 20.0f);
    constexpr int kBars = 8;
    const std::size_t bar = tune.size() / kBars;
    for (int a = 0; a < kBars; ++a) {
        for (int b = a + 1; b < kBars; ++b) {
            EXPECT_LT(Likeness(tune, a * bar, b * bar, bar), 0.8) << "bars " << a + 1 << " and " << b + 1;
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

}  // namespace
