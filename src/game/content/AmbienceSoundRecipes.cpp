#include <cmath>
#include <numbers>

#include "game/content/SoundRecipes.h"
#include "game/content/SynthFilter.h"
#include "game/content/SynthSources.h"

namespace recipes {

using namespace synth;

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kAmbienceLoop = 12.0f;
constexpr float kAmbienceFade = 1.5f;  // rendered past the loop and crossfaded into its start
constexpr float kAmbienceRender = kAmbienceLoop + kAmbienceFade;

// Steady noise rendered a crossfade longer than the loop, so CrossfadeLoopEnds can join it.
Signal NoiseBed(float seconds, FilterType type, float cutoff, std::uint32_t seed) {
    Signal bed = WhiteNoise(seconds, seed);
    ApplyFilter(bed, type, cutoff);
    return bed;
}

// A slow rise and fall that repeats `cycles` times per loop, between 1 - depth and 1, for `seconds`.
Curve Breathing(float seconds, float loopSeconds, int cycles, float depth, float phase) {
    constexpr float kStep = 0.1f;
    std::vector<std::pair<float, float>> points;
    for (float t = 0.0f; t < seconds + kStep; t += kStep) {
        points.emplace_back(
            t, 1.0f - depth * (0.5f + 0.5f * std::sin(kTwoPi * (cycles * t / loopSeconds + phase))));
    }
    return Curve(std::move(points), Curve::Shape::Linear);
}

// Noise rising and falling like wind in `gusts` swells per loop, rendered for the crossfade.
Signal Wind(FilterType type, float cutoff, int gusts, float depth, float phase, std::uint32_t seed) {
    Signal wind = NoiseBed(kAmbienceRender, type, cutoff, seed);
    ApplyGain(wind, Breathing(kAmbienceRender, kAmbienceLoop, gusts, depth, phase));
    return wind;
}

// A bird's note: a quick whistle glide with a hint of its octave.
Signal Chirp(float from, float to, float seconds) {
    Signal chirp = Tone(Wave::Sine, Sweep({{0.0f, from}, {seconds, to}}), seconds);
    MixInto(chirp, Tone(Wave::Sine, Sweep({{0.0f, 2.0f * from}, {seconds, 2.0f * to}}), seconds), 0.0f,
            0.12f);
    ApplyGain(chirp, Curve({{0.0f, 0.0f}, {0.15f * seconds, 1.0f}, {0.6f * seconds, 0.7f}, {seconds, 0.0f}}));
    return chirp;
}

// The same chirp again and again, `spacing` apart.
Signal ChirpRun(float from, float to, float seconds, int count, float spacing) {
    Signal run;
    for (int i = 0; i < count; ++i) {
        MixInto(run, Chirp(from, to, seconds), static_cast<float>(i) * spacing);
    }
    return run;
}

// A soft, hollow "hoo" like a cuckoo's or an owl's.
Signal Hoot(float from, float to, float seconds) {
    Signal hoot = Tone(Wave::Sine, Sweep({{0.0f, from}, {seconds, to}}), seconds);
    MixInto(hoot, Tone(Wave::Triangle, Sweep({{0.0f, from}, {seconds, to}}), seconds), 0.0f, 0.15f);
    ApplyGain(hoot, Curve({{0.0f, 0.0f}, {0.2f * seconds, 1.0f}, {0.7f * seconds, 0.8f}, {seconds, 0.0f}}));
    return hoot;
}

// A gull's harsh "kyow", heard from afar.
Signal GullCry() {
    constexpr float kSeconds = 0.4f;
    Signal cry = Tone(Wave::Saw, Sweep({{0.0f, 1500.0f}, {0.12f, 2100.0f}, {kSeconds, 1300.0f}}), kSeconds);
    ApplyFilter(cry, FilterType::BandPass, 2400.0f, 1.2f);
    ApplyGain(cry, Curve({{0.0f, 0.0f}, {0.05f, 1.0f}, {0.25f, 0.7f}, {kSeconds, 0.0f}}));
    return cry;
}

// A cricket's carrier tone gated into chirps of a few short pulses, repeating through the loop.
Signal Cricket(float loopSeconds, float carrier, float chirpEvery, int pulses, float offset) {
    Signal gate(SampleCount(loopSeconds), 0.0f);
    const Signal pulse = Strike(0.003f, 0.012f, 0.016f);
    for (float chirp = offset; chirp < loopSeconds + offset; chirp += chirpEvery) {
        for (int p = 0; p < pulses; ++p) {
            MixLooped(gate, pulse, chirp + 0.022f * static_cast<float>(p));
        }
    }
    Signal cricket = Tone(Wave::Sine, carrier, loopSeconds);
    ApplyGain(cricket, gate);
    return cricket;
}

}  // namespace

Signal SeaSound() {
    // Two waves per loop: each swells, breaks with a hiss of foam and washes back.
    std::vector<std::pair<float, float>> swell;
    std::vector<std::pair<float, float>> foam;
    for (int wave = 0; wave < 3; ++wave) {
        const float start = 6.0f * static_cast<float>(wave);
        const float height = wave % 2 == 0 ? 1.0f : 0.8f;
        swell.insert(swell.end(), {{start, 0.2f}, {start + 2.6f, height}, {start + 3.3f, 0.7f * height}});
        foam.insert(foam.end(),
                    {{start, 0.05f}, {start + 2.3f, 0.05f}, {start + 3.0f, height}, {start + 5.8f, 0.05f}});
    }
    const std::size_t count = SampleCount(kAmbienceRender);
    const Signal swellGain = Curve(swell, Curve::Shape::Linear).Render(count);

    Signal sea = NoiseBed(kAmbienceRender, FilterType::LowPass, 350.0f, 51);
    ApplyGain(sea, Curve(0.5f));
    Signal surf = WhiteNoise(kAmbienceRender, 52);
    Signal surfCutoff(count);
    for (std::size_t i = 0; i < count; ++i) {
        surfCutoff[i] = 400.0f + 2600.0f * swellGain[i] * swellGain[i];
    }
    ApplyFilter(surf, FilterType::LowPass, surfCutoff);
    ApplyGain(surf, swellGain);
    MixInto(sea, surf, 0.0f, 0.8f);
    Signal hiss = NoiseBed(kAmbienceRender, FilterType::HighPass, 2500.0f, 53);
    ApplyFilter(hiss, FilterType::LowPass, 7000.0f);
    ApplyGain(hiss, Curve(foam, Curve::Shape::Linear));
    MixInto(sea, hiss, 0.0f, 0.15f);
    CrossfadeLoopEnds(sea, kAmbienceFade);

    MixLooped(sea, GullCry(), 7.4f, 0.08f);
    MixLooped(sea, GullCry(), 7.95f, 0.06f);
    return sea;
}

Signal NatureSound() {
    // A breezy day: leaves in the wind and birds calling near and far.
    Signal day = Wind(FilterType::LowPass, 600.0f, 2, 0.5f, 0.0f, 61);
    MixInto(day, Wind(FilterType::BandPass, 3000.0f, 3, 0.8f, 0.3f, 62), 0.0f, 0.25f);
    Scale(day, 0.6f);
    CrossfadeLoopEnds(day, kAmbienceFade);

    const Signal tweets = ChirpRun(2800.0f, 4200.0f, 0.07f, 3, 0.19f);
    const Signal trill = ChirpRun(3600.0f, 3000.0f, 0.03f, 12, 0.045f);
    Signal whistle = Chirp(3200.0f, 3500.0f, 0.18f);
    MixInto(whistle, Chirp(3000.0f, 2200.0f, 0.3f), 0.22f);
    Signal cuckoo = Hoot(660.0f, 650.0f, 0.22f);
    MixInto(cuckoo, Hoot(555.0f, 540.0f, 0.35f), 0.3f);

    MixLooped(day, tweets, 0.8f, 0.3f);
    MixLooped(day, trill, 2.6f, 0.2f);
    MixLooped(day, whistle, 4.1f, 0.25f);
    MixLooped(day, cuckoo, 6.0f, 0.25f);
    MixLooped(day, cuckoo, 7.1f, 0.22f);
    MixLooped(day, ChirpRun(3300.0f, 4800.0f, 0.06f, 2, 0.15f), 8.3f, 0.18f);
    MixLooped(day, trill, 9.4f, 0.25f);
    MixLooped(day, whistle, 11.2f, 0.15f);
    return day;
}

Signal NightSound() {
    // A still night: a low breath of wind, two crickets and a far-off owl.
    Signal night = Wind(FilterType::LowPass, 300.0f, 1, 0.6f, 0.2f, 71);
    Scale(night, 0.5f);
    CrossfadeLoopEnds(night, kAmbienceFade);

    MixInto(night, Cricket(kAmbienceLoop, 4400.0f, 0.4f, 4, 0.0f), 0.0f, 0.12f);
    MixInto(night, Cricket(kAmbienceLoop, 5100.0f, 0.5f, 3, 0.17f), 0.0f, 0.07f);
    float at = 4.5f;
    for (const float seconds : {0.45f, 0.22f, 0.22f, 0.6f}) {
        MixLooped(night, Hoot(410.0f, 380.0f, seconds), at, 0.22f);
        at += seconds + (seconds > 0.4f ? 0.5f : 0.12f);
    }
    return night;
}

}  // namespace recipes
