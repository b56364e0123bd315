#include "game/content/SynthLoudness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace synth {
namespace {

constexpr double kMomentSeconds = 0.4;
constexpr int kStepsPerMoment = 4;  // moments overlap by three quarters

class Biquad {
public:
    Biquad(double b0, double b1, double b2, double a1, double a2)
        : b0_(b0), b1_(b1), b2_(b2), a1_(a1), a2_(a2) {}

    double Process(double x) {
        const double y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }

private:
    double b0_, b1_, b2_, a1_, a2_;
    double z1_ = 0.0, z2_ = 0.0;
};

// The two stages of the K curve, designed for this sample rate from the curve's published poles
// and gains: a +4 dB shelf above about 1.7 kHz (the head's effect) and a gentle cut below 38 Hz.
Biquad PresenceShelf() {
    constexpr double kCentre = 1681.974450955533;
    constexpr double kGainDb = 3.999843853973347;
    constexpr double kQ = 0.7071752369554196;
    const double k = std::tan(std::numbers::pi * kCentre / kSampleRate);
    const double high = std::pow(10.0, kGainDb / 20.0);
    const double band = std::pow(high, 0.4996667741545416);
    const double a0 = 1.0 + k / kQ + k * k;
    return {(high + band * k / kQ + k * k) / a0, 2.0 * (k * k - high) / a0,
            (high - band * k / kQ + k * k) / a0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / kQ + k * k) / a0};
}

Biquad BassCut() {
    constexpr double kCentre = 38.13547087602444;
    constexpr double kQ = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * kCentre / kSampleRate);
    const double a0 = 1.0 + k / kQ + k * k;
    return {1.0 / a0, -2.0 / a0, 1.0 / a0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / kQ + k * k) / a0};
}

// The K curve, run over a signal sample by sample.
class Weighting {
public:
    // The weighted sample, squared.
    double PowerOf(float sample) {
        const double weighted = cut_.Process(shelf_.Process(sample));
        return weighted * weighted;
    }

private:
    Biquad shelf_ = PresenceShelf();
    Biquad cut_ = BassCut();
};

// The filters forget where they started within this time, far less than a moment.
constexpr double kSettleSeconds = 0.1;

}  // namespace

Signal PlayedAt(const Signal& signal, float pitch) {
    if (pitch == 1.0f || signal.size() < 2) {
        return signal;
    }
    const auto count = static_cast<std::size_t>(static_cast<double>(signal.size() - 1) / pitch) + 1;
    Signal played(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double at = static_cast<double>(i) * pitch;
        const auto before = std::min(static_cast<std::size_t>(at), signal.size() - 2);
        const auto f = static_cast<float>(at - static_cast<double>(before));
        played[i] = signal[before] * (1.0f - f) + signal[before + 1] * f;
    }
    return played;
}

float LoudestMoment(const Signal& signal, bool loop) {
    if (signal.empty()) {
        return -std::numeric_limits<float>::infinity();
    }
    const std::size_t n = signal.size();
    const auto moment = static_cast<std::size_t>(std::lround(kMomentSeconds * kSampleRate));
    const std::size_t step = moment / kStepsPerMoment;
    Weighting weighting;
    // A loop is weighed as if it had been playing: the filters settle on its end, and the moments
    // that start near the end run on into its start.
    std::size_t length = n;
    if (loop) {
        const std::size_t settle = std::min(n, static_cast<std::size_t>(kSettleSeconds * kSampleRate));
        for (std::size_t i = n - settle; i < n; ++i) {
            weighting.PowerOf(signal[i]);
        }
        length = n + moment;
    }
    // Power summed over each step; a moment is kStepsPerMoment steps in a row.
    std::vector<double> steps((length + step - 1) / step, 0.0);
    for (std::size_t k = 0, i = 0; k < steps.size(); ++k) {
        double sum = 0.0;
        for (const std::size_t end = std::min(length, i + step); i < end; ++i) {
            sum += weighting.PowerOf(signal[i < n ? i : (i - n) % n]);
        }
        steps[k] = sum;
    }
    // A one-shot's moments lie within it, or start at its beginning if it is shorter than one; a
    // loop's start at each step of a pass.
    const std::size_t starts = loop ? (n + step - 1) / step : (n <= moment ? 1 : (n - moment) / step + 1);
    double loudest = 0.0;
    for (std::size_t first = 0; first < starts; ++first) {
        double sum = 0.0;
        for (std::size_t k = first; k < std::min(first + kStepsPerMoment, steps.size()); ++k) {
            sum += steps[k];
        }
        loudest = std::max(loudest, sum);
    }
    return static_cast<float>(-0.691 +
                              10.0 * std::log10(std::max(loudest / static_cast<double>(moment), 1e-20)));
}

float HeardLoudness(const Signal& signal, const Playback& playback) {
    const float decibels = 20.0f * std::log10(std::max(playback.volume, 1e-6f));
    if (playback.pitch == 1.0f) {
        return LoudestMoment(signal, playback.loop) + decibels;
    }
    return LoudestMoment(PlayedAt(signal, playback.pitch), playback.loop) + decibels;
}

void SetHeardLoudness(Signal& signal, const Playback& playback, float lufs, float peakLimit) {
    const float peak = Peak(signal);
    if (peak <= 0.0f) {
        return;
    }
    const float gain = std::pow(10.0f, (lufs - HeardLoudness(signal, playback)) / 20.0f);
    Scale(signal, std::min(gain, peakLimit / peak));
}

}  // namespace synth
