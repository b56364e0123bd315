#include "game/content/SynthSources.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/content/SynthFilter.h"

namespace synth {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// sin(2π·phase) for phase in [0, 1), to about -76 dB: far cheaper than std::sin and clean enough to hear.
float SineOfPhase(float phase) {
    float x = kTwoPi * (phase < 0.5f ? phase : phase - 1.0f);  // [-π, π)
    constexpr float kHalfPi = 0.5f * std::numbers::pi_v<float>;
    if (x > kHalfPi) {
        x = std::numbers::pi_v<float> - x;
    } else if (x < -kHalfPi) {
        x = -std::numbers::pi_v<float> - x;
    }
    const float x2 = x * x;
    return x * (1.0f - x2 / 6.0f * (1.0f - x2 / 20.0f * (1.0f - x2 / 42.0f)));
}

// The correction that rounds off a jump of the waveform at phase 0 (polyBLEP).
float EdgeCorrection(float phase, float step) {
    if (phase < step) {
        const float t = phase / step;
        return t + t - t * t - 1.0f;
    }
    if (phase > 1.0f - step) {
        const float t = (phase - 1.0f) / step;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

template <Wave wave>
float WaveAt(float phase, float step) {
    if constexpr (wave == Wave::Sine) {
        return SineOfPhase(phase);
    } else if constexpr (wave == Wave::Triangle) {
        return 4.0f * std::abs(phase - 0.5f) - 1.0f;
    } else if constexpr (wave == Wave::Saw) {
        return 2.0f * phase - 1.0f - EdgeCorrection(phase, step);
    } else {
        const float half = phase < 0.5f ? phase + 0.5f : phase - 0.5f;
        return (phase < 0.5f ? 1.0f : -1.0f) + EdgeCorrection(phase, step) - EdgeCorrection(half, step);
    }
}

// One loop per waveform keeps the choice out of the per-sample work. `frequencyAt(i)` is the
// frequency at sample i.
template <Wave wave, class FrequencyAt>
Signal Oscillate(std::size_t count, const FrequencyAt& frequencyAt) {
    Signal signal(count);
    float phase = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const float step = std::clamp(frequencyAt(i) / kSampleRate, 0.0f, 0.49f);
        signal[i] = WaveAt<wave>(phase, step);
        phase += step;
        if (phase >= 1.0f) {
            phase -= 1.0f;
        }
    }
    return signal;
}

template <class FrequencyAt>
Signal Oscillate(Wave wave, std::size_t count, const FrequencyAt& frequencyAt) {
    switch (wave) {
        case Wave::Sine:
            return Oscillate<Wave::Sine>(count, frequencyAt);
        case Wave::Triangle:
            return Oscillate<Wave::Triangle>(count, frequencyAt);
        case Wave::Saw:
            return Oscillate<Wave::Saw>(count, frequencyAt);
        case Wave::Square:
            return Oscillate<Wave::Square>(count, frequencyAt);
    }
    return Signal(count, 0.0f);
}

}  // namespace

Noise::Noise(std::uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}

float Noise::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;  // 24 bits to [-1, 1)
}

float Noise::Between(float low, float high) {
    return low + (high - low) * 0.5f * (Next() + 1.0f);
}

Signal WhiteNoise(float seconds, std::uint32_t seed) {
    Noise noise(seed);
    Signal signal(SampleCount(seconds));
    for (float& sample : signal) {
        sample = noise.Next();
    }
    return signal;
}

Signal Tone(Wave wave, const Signal& frequency) {
    return Oscillate(wave, frequency.size(), [&frequency](std::size_t i) { return frequency[i]; });
}

Signal Tone(Wave wave, const Curve& frequency, float seconds) {
    const std::size_t count = SampleCount(seconds);
    if (frequency.IsConstant()) {
        const float hertz = frequency.At(0.0f);
        return Oscillate(wave, count, [hertz](std::size_t) { return hertz; });
    }
    return Tone(wave, frequency.Render(count));
}

Signal Ring(const std::vector<Mode>& modes, float seconds) {
    // Each mode is a decaying phasor turned by one sample's angle per step, kept until it is far
    // below hearing. Four phasors a sample apart, each turned four samples per step, give the
    // processor independent work instead of one long chain.
    constexpr std::size_t kLanes = 4;
    Signal signal(SampleCount(seconds), 0.0f);
    for (const Mode& mode : modes) {
        if (mode.frequency >= 0.45f * kSampleRate) {
            continue;  // above what the clip can hold
        }
        const double fall = std::exp(-6.9 / (std::max(mode.ring, 1e-3f) * kSampleRate));
        const double angle = 2.0 * std::numbers::pi * mode.frequency / kSampleRate;
        const std::size_t audible = std::min(signal.size(), SampleCount(1.5f * mode.ring));  // -90 dB
        double re[kLanes], im[kLanes];
        for (std::size_t lane = 0; lane < kLanes; ++lane) {
            const double level = mode.amplitude * std::pow(fall, static_cast<double>(lane));
            re[lane] = -level * std::sin(angle * lane);  // the phasor starts on the imaginary axis: a sine
            im[lane] = level * std::cos(angle * lane);
        }
        const double stride = std::pow(fall, static_cast<double>(kLanes));
        const double turnRe = stride * std::cos(angle * kLanes);
        const double turnIm = stride * std::sin(angle * kLanes);
        for (std::size_t i = 0; i < audible; i += kLanes) {
            for (std::size_t lane = 0; lane < kLanes && i + lane < audible; ++lane) {
                signal[i + lane] += static_cast<float>(re[lane]);
                const double turned = re[lane] * turnRe - im[lane] * turnIm;
                im[lane] = re[lane] * turnIm + im[lane] * turnRe;
                re[lane] = turned;
            }
        }
    }
    return signal;
}

Signal Voice(const VoiceShape& shape) {
    const std::size_t count = SampleCount(shape.seconds);
    Signal source = Tone(Wave::Saw, shape.pitch.Render(count));
    const Signal breath = shape.breath.Render(count);
    Noise noise(shape.seed);
    for (std::size_t i = 0; i < count; ++i) {
        source[i] = source[i] * (1.0f - breath[i]) + noise.Next() * breath[i];
    }
    // A real glottis rolls its buzz off; without this the voice sounds like a kazoo.
    ApplyFilter(source, FilterType::LowPass, 2500.0f, 0.6f);

    struct Formant {
        const Curve& centre;
        float q;
        float gain;
    };
    const Formant formants[] = {
        {shape.formant1, 6.0f, 1.0f}, {shape.formant2, 10.0f, 0.7f}, {shape.formant3, 14.0f, 0.35f}};
    Signal voice(count, 0.0f);
    for (const Formant& formant : formants) {
        Signal band = source;
        ApplyFilter(band, FilterType::BandPass, formant.centre, formant.q);
        MixInto(voice, band, 0.0f, formant.gain);
    }
    ApplyGain(voice, shape.loudness);
    return voice;
}

}  // namespace synth
