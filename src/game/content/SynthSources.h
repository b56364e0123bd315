#pragma once

#include <cstdint>
#include <vector>

#include "game/content/SynthSignal.h"

namespace synth {

// Seeded white noise: the same seed gives the same samples on every machine.
class Noise {
public:
    explicit Noise(std::uint32_t seed);
    float Next();  // uniform in [-1, 1)
    float Between(float low, float high);

private:
    std::uint32_t state_;
};

Signal WhiteNoise(float seconds, std::uint32_t seed);

enum class Wave { Sine, Triangle, Saw, Square };

// An oscillator following a frequency (Hz) given per sample or as a curve. Saw and square are
// band-limited at their edges, so high notes do not alias into hiss.
Signal Tone(Wave wave, const Signal& frequency);
Signal Tone(Wave wave, const Curve& frequency, float seconds);

// One resonance of a struck body: a sine that starts at zero and dies away to -60 dB in `ring` seconds.
struct Mode {
    float frequency;
    float amplitude;
    float ring;
};
// The ringing of a struck bell, bar, coin or board: its modes summed.
Signal Ring(const std::vector<Mode>& modes, float seconds);

// A voiced sound: a buzzing source at `pitch` (Hz) with some breath, shaped by three resonances of the
// mouth (formants, Hz) that may glide, under a loudness curve.
struct VoiceShape {
    float seconds;
    Curve pitch;
    Curve formant1;
    Curve formant2;
    Curve formant3;
    Curve loudness;
    Curve breath = 0.08f;  // share of noise in the source, 0 to 1
    std::uint32_t seed = 1;
};
Signal Voice(const VoiceShape& shape);

}  // namespace synth
