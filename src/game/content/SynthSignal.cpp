/*
 * Turns times in seconds into sample positions, draws curves and envelopes over them, and cuts,
 * fades, mixes and loops signals before ToClip makes 16-bit audio of the result. Positions all
 * come from SampleCount, so a curve's points, a fade's length and a mix's start round the same
 * way. The editing functions change the caller's vector in place and keep no state between calls,
 * so the caller's order decides the sound. A gain curve is rendered to one value per sample and
 * multiplied in, unless it is constant.
 */
#include "game/content/SynthSignal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

std::size_t SampleCount(float seconds) {
    // Negative times are caught here because the result is unsigned; 0.01 s gives 441 samples.
    return seconds <= 0.0f ? 0 : static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

float DurationOf(const Signal& signal) {
    return static_cast<float>(signal.size()) / kSampleRate;
}

Curve::Curve(float constant) : points_{{0.0f, constant}}, shape_(Shape::Linear) {}

Curve::Curve(std::initializer_list<std::pair<float, float>> points, Shape shape)
    : Curve(std::vector<std::pair<float, float>>(points), shape) {}

Curve::Curve(std::vector<std::pair<float, float>> points, Shape shape)
    : points_(std::move(points)), shape_(shape) {
    // At and Render read the first and last point unchecked, so a curve must hold at least one; an
    // empty list becomes a flat zero.
    if (points_.empty()) {
        points_.emplace_back(0.0f, 0.0f);
    }
}

Curve Sweep(std::initializer_list<std::pair<float, float>> points) {
    return Curve(points, Curve::Shape::Exponential);
}

float Curve::Between(std::size_t segment, float seconds) const {
    const auto& [t0, v0] = points_[segment];
    const auto& [t1, v1] = points_[segment + 1];
    const float f = t1 > t0 ? (seconds - t0) / (t1 - t0) : 1.0f;
    if (shape_ == Shape::Exponential) {
        // Halfway from 200 to 800 this gives 200 × 4^0.5 = 400, where a straight line gives 500.
        return v0 * std::pow(v1 / v0, f);
    }
    return v0 + (v1 - v0) * f;
}

float Curve::At(float seconds) const {
    if (seconds <= points_.front().first) {
        return points_.front().second;
    }
    // Points must be in time order: the first one later than `seconds` ends the segment. Of two
    // later points sharing a time, the second wins at that instant, which makes a jump.
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        if (seconds < points_[i + 1].first) {
            return Between(i, seconds);
        }
    }
    return points_.back().second;
}

Signal Curve::Render(std::size_t count) const {
    Signal values(count, points_.front().second);
    for (std::size_t segment = 0; segment + 1 < points_.size(); ++segment) {
        const auto& [t0, v0] = points_[segment];
        const auto& [t1, v1] = points_[segment + 1];
        const std::size_t begin = std::min(SampleCount(t0), count);
        const std::size_t end = std::min(SampleCount(t1), count);
        // Counted from the uncut times, so a curve longer than `count` is cut off, not squeezed: 0
        // to 1 over 1 s, rendered for 22050 samples, stops near 0.5. The minimum of 1 avoids
        // dividing by zero when two points round to the same sample.
        const double steps = static_cast<double>(std::max<std::size_t>(1, SampleCount(t1) - SampleCount(t0)));
        if (shape_ == Shape::Exponential) {
            // Stepping by a constant ratio keeps pow out of the per-sample loop.
            const double ratio = std::pow(static_cast<double>(v1) / v0, 1.0 / steps);
            double value = v0;
            for (std::size_t i = begin; i < end; ++i, value *= ratio) {
                values[i] = static_cast<float>(value);
            }
        } else {
            const float slope = static_cast<float>((static_cast<double>(v1) - v0) / steps);
            for (std::size_t i = begin; i < end; ++i) {
                values[i] = v0 + slope * static_cast<float>(i - begin);
            }
        }
    }
    const std::size_t last = std::min(SampleCount(points_.back().first), count);
    std::fill(values.begin() + static_cast<std::ptrdiff_t>(last), values.end(), points_.back().second);
    return values;
}

void ApplyGain(Signal& signal, const Signal& gain) {
    for (std::size_t i = 0; i < signal.size(); ++i) {
        signal[i] *= i < gain.size() ? gain[i] : 0.0f;
    }
}

void ApplyGain(Signal& signal, const Curve& gain) {
    if (gain.IsConstant()) {
        Scale(signal, gain.At(0.0f));
    } else {
        ApplyGain(signal, gain.Render(signal.size()));
    }
}

void Scale(Signal& signal, float gain) {
    for (float& sample : signal) {
        sample *= gain;
    }
}

Signal Strike(float attack, float ring, float seconds) {
    constexpr float kEndFade = 0.005f;
    const std::size_t count = SampleCount(seconds);
    // At least one attack sample keeps the division below valid and makes the envelope start at 0.
    // The fall begins only after the attack, so `ring` is counted from there.
    const std::size_t attackCount = std::max<std::size_t>(1, SampleCount(attack));
    // exp(-6.9) is -60 dB
    const double fall = std::exp(-6.9 / (std::max(ring, 1e-3f) * kSampleRate));
    Signal envelope(count);
    double level = 1.0;
    for (std::size_t i = 0; i < count; ++i) {
        if (i < attackCount) {
            envelope[i] =
                0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * static_cast<float>(i) / attackCount);
        } else {
            level *= fall;
            envelope[i] = static_cast<float>(level);
        }
    }
    FadeEdges(envelope, 0.0f, kEndFade);
    return envelope;
}

void DropStart(Signal& signal, float seconds) {
    signal.erase(signal.begin(),
                 signal.begin() + static_cast<std::ptrdiff_t>(std::min(SampleCount(seconds), signal.size())));
}

void FadeEdges(Signal& signal, float fadeIn, float fadeOut) {
    // Each fade is capped at the whole signal, so in a short one the two may overlap and their
    // gains multiply. A zero-length fade skips its loop, and with it the division by its count.
    const std::size_t inCount = std::min(SampleCount(fadeIn), signal.size());
    const std::size_t outCount = std::min(SampleCount(fadeOut), signal.size());
    for (std::size_t i = 0; i < inCount; ++i) {
        signal[i] *= 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * static_cast<float>(i) / inCount);
    }
    for (std::size_t i = 0; i < outCount; ++i) {
        const float f = static_cast<float>(i + 1) / outCount;  // the last sample ends at exactly 0
        signal[signal.size() - outCount + i] *= 0.5f + 0.5f * std::cos(std::numbers::pi_v<float> * f);
    }
}

void MixInto(Signal& into, const Signal& sound, float atSeconds, float gain) {
    // `sound` must not be `into` itself, since the resize below would change its length too.
    const std::size_t start = SampleCount(atSeconds);
    if (into.size() < start + sound.size()) {
        into.resize(start + sound.size(), 0.0f);
    }
    for (std::size_t i = 0; i < sound.size(); ++i) {
        into[start + i] += sound[i] * gain;
    }
}

void MixLooped(Signal& loop, const Signal& sound, float atSeconds, float gain) {
    if (loop.empty()) {
        return;
    }
    std::size_t at = SampleCount(atSeconds) % loop.size();
    for (std::size_t done = 0; done < sound.size();) {
        // Copies up to the seam, then carries on from the start: 25 samples entering a loop of 10
        // at position 8 go in as runs of 2, 10, 10 and 3, overlapping themselves.
        const std::size_t run = std::min(sound.size() - done, loop.size() - at);
        for (std::size_t i = 0; i < run; ++i) {
            loop[at + i] += sound[done + i] * gain;
        }
        done += run;
        at = 0;
    }
}

void CrossfadeLoopEnds(Signal& signal, float fadeSeconds) {
    // Capped at half the signal so the tail being read never overlaps the beginning being written.
    const std::size_t fade = std::min(SampleCount(fadeSeconds), signal.size() / 2);
    const std::size_t length = signal.size() - fade;
    for (std::size_t i = 0; i < fade; ++i) {
        const float angle = 0.5f * std::numbers::pi_v<float> * static_cast<float>(i) / fade;
        // At i = 0 the result is purely signal[length], the sample that followed the new last one,
        // so the wrap continues the original sound. Squared sine and cosine sum to 1, which holds
        // the power of unrelated material steady.
        signal[i] = signal[i] * std::sin(angle) + signal[length + i] * std::cos(angle);
    }
    signal.resize(length);
}

void Saturate(Signal& signal, float drive) {
    const float peak = Peak(signal);
    if (peak <= 0.0f) {
        return;
    }
    // The peak enters tanh as `drive` and leaves as `peak`, so `drive` must be above zero. With
    // peak 0.5 and drive 2, a sample of 0.25 rises to about 0.395 while 0.5 stays put.
    const float in = drive / peak;
    const float out = peak / std::tanh(drive);
    for (float& sample : signal) {
        sample = out * std::tanh(in * sample);
    }
}

float Peak(const Signal& signal) {
    float peak = 0.0f;
    for (const float sample : signal) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

rn::ClipPtr ToClip(std::string name, const Signal& signal) {
    std::vector<std::int16_t> samples(signal.size());
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // Rounded half away from zero, as lround would, in a form the processor does several at a time.
        const float scaled = std::clamp(signal[i], -1.0f, 1.0f) * 32767.0f;
        // The cast truncates toward zero, so half is added with the sample's own sign: 0.5 scales
        // to 16383.5 and becomes 16384. Clamping first keeps the value within 16 bits, from -32767
        // to 32767.
        samples[i] = static_cast<std::int16_t>(scaled + std::copysign(0.5f, scaled));
    }
    return std::make_shared<rn::AudioClip>(std::move(name), std::move(samples));
}

}  // namespace synth
