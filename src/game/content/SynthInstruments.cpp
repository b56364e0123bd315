#include "game/content/SynthInstruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/content/SynthFilter.h"
#include "game/content/SynthSources.h"

namespace synth {

float NoteFrequency(int note) {
    return 440.0f * std::exp2(static_cast<float>(note - 69) / 12.0f);
}

Signal Mallet(float frequency, float seconds) {
    // A marimba bar's overtones sit near 4 and 10 times the fundamental and die quickly.
    Signal bar =
        Ring({{frequency, 1.0f, 1.1f}, {3.93f * frequency, 0.12f, 0.22f}, {9.2f * frequency, 0.03f, 0.06f}},
             seconds);
    FadeEdges(bar, 0.002f, 0.01f);
    return bar;
}

Signal Chime(float frequency, float seconds) {
    Signal chime = Ring({{frequency, 1.0f, 0.9f * seconds},
                         {2.01f * frequency, 0.45f, 0.5f * seconds},
                         {3.02f * frequency, 0.25f, 0.3f * seconds},
                         {4.16f * frequency, 0.12f, 0.2f * seconds}},
                        seconds);
    FadeEdges(chime, 0.001f, 0.01f);
    return chime;
}

Signal Flute(float frequency, float seconds) {
    constexpr float kAttack = 0.07f;
    constexpr float kRelease = 0.18f;
    constexpr float kChiff = 0.04f;  // the breath that starts the note
    constexpr float kVibratoHz = 5.0f;
    constexpr float kVibratoDepth = 0.004f;  // of the pitch: a fifteenth of a semitone each way
    const float length = seconds + kRelease;
    const std::size_t count = SampleCount(length);
    // The vibrato's sine is a phasor turned a little each sample, and its depth a ramp from 0.2 s
    // to 0.6 s: one pass instead of rendering both.
    constexpr float kVibratoFrom = 0.2f;
    constexpr float kVibratoFull = 0.6f;
    const double turn = 2.0 * std::numbers::pi * kVibratoHz / kSampleRate;
    const double turnCos = std::cos(turn);
    const double turnSin = std::sin(turn);
    double lfoCos = 1.0;
    double lfoSin = 0.0;
    Signal pitch(count);
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        const float depth =
            kVibratoDepth * std::clamp((t - kVibratoFrom) / (kVibratoFull - kVibratoFrom), 0.0f, 1.0f);
        pitch[i] = frequency * (1.0f + depth * static_cast<float>(lfoSin));
        const double turnedCos = lfoCos * turnCos - lfoSin * turnSin;
        lfoSin = lfoSin * turnCos + lfoCos * turnSin;
        lfoCos = turnedCos;
    }
    Signal flute = Tone(Wave::Sine, pitch);
    // 2 sin² - 1 is the octave above, in step with the note: a little of it rounds the tone.
    for (float& sample : flute) {
        sample += 0.18f * (2.0f * sample * sample - 1.0f);
    }
    ApplyGain(flute, Curve({{0.0f, 0.0f}, {kAttack, 1.0f}, {seconds, 0.8f}, {length, 0.0f}}));
    Signal chiff = WhiteNoise(kChiff, static_cast<std::uint32_t>(frequency));
    ApplyFilter(chiff, FilterType::BandPass, 2.0f * frequency, 2.0f);
    ApplyGain(chiff, Strike(0.01f, kChiff, kChiff));
    MixInto(flute, chiff, 0.0f, 0.15f);
    return flute;
}

Signal Pad(const std::vector<int>& notes, float seconds) {
    // Each voice is a pure tone, as soft as a chord can be under a melody; steady modes make them cheaply.
    constexpr float kSteady = 1e4f;  // a ring time that never dies away within a chord
    std::vector<Mode> voices;
    for (const int note : notes) {
        voices.push_back({NoteFrequency(note), 1.0f, kSteady});
    }
    Signal pad = Ring(voices, seconds);
    ApplyGain(pad, Curve({{0.0f, 0.0f}, {0.35f * seconds, 1.0f}, {0.6f * seconds, 0.8f}, {seconds, 0.0f}}));
    Scale(pad, 1.0f / static_cast<float>(notes.size()));
    return pad;
}

}  // namespace synth
