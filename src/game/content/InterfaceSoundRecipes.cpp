#include "game/content/SoundRecipes.h"
#include "game/content/SynthFilter.h"
#include "game/content/SynthInstruments.h"
#include "game/content/SynthSources.h"

namespace recipes {

using namespace synth;

namespace {

// Shaped noise that is loud only in short grains: paper crinkles, sparkle.
Signal Grains(float seconds, int count, float grainRing, std::uint32_t seed) {
    Noise random(seed);
    Signal grains(SampleCount(seconds), 0.0f);
    const Signal grain = Strike(0.0005f, grainRing, grainRing);
    for (int i = 0; i < count; ++i) {
        MixInto(grains, grain, random.Between(0.0f, seconds - grainRing), random.Between(0.3f, 1.0f));
    }
    grains.resize(SampleCount(seconds));
    return grains;
}

}  // namespace

Signal ButtonSound() {
    // A soft wooden tock, its body ringing a little so that it is heard at a low volume.
    constexpr float kSeconds = 0.12f;
    Signal tock = Ring({{1050.0f, 1.0f, 0.09f}, {2650.0f, 0.3f, 0.03f}, {420.0f, 0.5f, 0.08f}}, kSeconds);
    Signal click = WhiteNoise(kSeconds, 11);
    ApplyFilter(click, FilterType::BandPass, 3500.0f, 1.5f);
    ApplyGain(click, Strike(0.0005f, 0.006f, kSeconds));
    MixInto(tock, click, 0.0f, 0.15f);
    FadeEdges(tock, 0.0005f, 0.015f);
    Saturate(tock, 3.0f);
    return tock;
}

Signal ErrorSound() {
    // Two low buzzes, the second lower: "nuh-uh".
    Signal error;
    float at = 0.0f;
    for (const float frequency : {233.0f, 175.0f}) {
        Signal buzz = Tone(Wave::Square, frequency, 0.14f);
        MixInto(buzz, Tone(Wave::Saw, frequency * 1.005f, 0.14f), 0.0f, 0.5f);
        ApplyFilter(buzz, FilterType::LowPass, 1300.0f);
        FadeEdges(buzz, 0.006f, 0.04f);
        MixInto(error, buzz, at);
        at += 0.17f;
    }
    return error;
}

Signal ScrollSound() {
    // Paper unrolling: bright rustle in crinkles, rising as the sheet opens.
    constexpr float kSeconds = 0.55f;
    Signal rustle = WhiteNoise(kSeconds, 21);
    ApplyFilter(rustle, FilterType::HighPass, 1200.0f);
    ApplyFilter(rustle, FilterType::BandPass, Sweep({{0.0f, 2200.0f}, {kSeconds, 5200.0f}}), 0.9f);
    ApplyFilter(rustle, FilterType::LowPass, 5500.0f);
    Signal crinkle = Grains(kSeconds, 38, 0.018f, 22);
    for (float& gain : crinkle) {
        gain += 0.45f;  // the sheet rustles between its crinkles
    }
    ApplyGain(rustle, crinkle);
    ApplyGain(rustle, Curve({{0.0f, 0.0f}, {0.05f, 0.7f}, {0.35f, 1.0f}, {kSeconds, 0.0f}}));
    FadeEdges(rustle, 0.003f, 0.02f);
    Saturate(rustle, 3.0f);
    return rustle;
}

Signal BellSound() {
    // A small hand bell: a clear note with a low hum and bright inharmonic overtones.
    constexpr float kNote = 1318.5f;  // E6
    Signal bell = Ring({{kNote, 1.0f, 1.5f},
                        {0.5f * kNote, 0.18f, 1.7f},
                        {2.0f * kNote, 0.45f, 0.9f},
                        {2.76f * kNote, 0.3f, 0.6f},
                        {4.07f * kNote, 0.15f, 0.35f},
                        {5.4f * kNote, 0.08f, 0.2f}},
                       1.6f);
    FadeEdges(bell, 0.001f, 0.05f);
    Saturate(bell, 1.5f);
    return bell;
}

Signal CoinsSound() {
    // A few coins dropping onto each other, each with its own ring.
    constexpr float kSeconds = 0.7f;
    Noise random(31);
    Signal coins(SampleCount(kSeconds), 0.0f);
    for (const float at : {0.0f, 0.055f, 0.1f, 0.17f, 0.26f}) {
        const float pitch = random.Between(2500.0f, 3300.0f);
        Signal clink = Ring({{pitch, 1.0f, 0.22f},
                             {1.53f * pitch, 0.6f, 0.15f},
                             {2.14f * pitch, 0.4f, 0.1f},
                             {2.92f * pitch, 0.25f, 0.06f}},
                            0.3f);
        FadeEdges(clink, 0.0f, 0.02f);
        MixInto(coins, clink, at, random.Between(0.6f, 1.0f));
    }
    coins.resize(SampleCount(kSeconds));
    FadeEdges(coins, 0.0f, 0.03f);
    return coins;
}

Signal GemSound() {
    // A quick rising sparkle of bells ending on a bright chord.
    Signal gem;
    const int notes[] = {88, 92, 95, 100};  // E6 G#6 B6 E7
    float at = 0.0f;
    for (const int note : notes) {
        MixInto(gem, Chime(NoteFrequency(note), 0.9f), at, 0.8f);
        at += 0.055f;
    }
    Signal sparkle = WhiteNoise(DurationOf(gem), 41);
    ApplyFilter(sparkle, FilterType::HighPass, 6000.0f);
    ApplyGain(sparkle, Grains(DurationOf(gem), 24, 0.03f, 42));
    ApplyGain(sparkle, Curve({{0.0f, 0.0f}, {0.15f, 1.0f}, {DurationOf(gem), 0.0f}}));
    MixInto(gem, sparkle, 0.0f, 0.25f);
    FadeEdges(gem, 0.001f, 0.05f);
    return gem;
}

Signal WinSound() {
    // A short fanfare: a rising major arpeggio that lands on a ringing chord.
    Signal jingle;
    const int run[] = {67, 72, 76, 79};  // G4 C5 E5 G5
    float at = 0.0f;
    for (const int note : run) {
        MixInto(jingle, Mallet(NoteFrequency(note), 0.5f), at);
        MixInto(jingle, Chime(NoteFrequency(note + 12), 0.3f), at, 0.2f);
        at += 0.11f;
    }
    for (const int note : {72, 76, 79, 84}) {  // C major, C6 on top
        MixInto(jingle, Mallet(NoteFrequency(note), 1.3f), at + 0.04f, 0.8f);
    }
    MixInto(jingle, Chime(NoteFrequency(96), 1.2f), at + 0.04f, 0.3f);
    FadeEdges(jingle, 0.001f, 0.1f);
    Saturate(jingle, 1.5f);
    return jingle;
}

}  // namespace recipes
