#include "game/content/SynthFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

// The cutoff moves in steps this many samples apart: smooth to the ear, and tan stays out of the inner loop.
constexpr std::size_t kCutoffStep = 16;
// Long enough for any filter of these recipes to forget where it started.
constexpr float kSettleSeconds = 1.0f;

class StateVariableFilter {
public:
    explicit StateVariableFilter(float q) : k_(1.0f / std::max(q, 0.05f)) {}

    void SetCutoff(float hertz) {
        if (hertz == cutoff_) {
            return;  // most cutoffs hold still, and tan is the costly part
        }
        cutoff_ = hertz;
        const float clamped = std::clamp(hertz, 10.0f, 0.45f * kSampleRate);
        const float g = std::tan(std::numbers::pi_v<float> * clamped / kSampleRate);
        a1_ = 1.0f / (1.0f + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }

    template <FilterType type>
    float Process(float input) {
        const float v3 = input - state2_;
        const float v1 = a1_ * state1_ + a2_ * v3;
        const float v2 = state2_ + a2_ * state1_ + a3_ * v3;
        state1_ = 2.0f * v1 - state1_;
        state2_ = 2.0f * v2 - state2_;
        if constexpr (type == FilterType::LowPass) {
            return v2;
        } else if constexpr (type == FilterType::HighPass) {
            return input - k_ * v1 - v2;
        } else {
            return k_ * v1;
        }
    }

private:
    float k_;
    float cutoff_ = -1.0f;
    float a1_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f;
    float state1_ = 0.0f, state2_ = 0.0f;
};

// `cutoffAt(i)` gives the cutoff at sample i; it is asked every kCutoffStep samples. The filter
// first settles on the last `settle` samples, whose output is not kept.
template <FilterType type, class CutoffAt>
void Run(Signal& signal, float q, const CutoffAt& cutoffAt, std::size_t settle) {
    StateVariableFilter filter(q);
    const std::size_t settleFrom = signal.size() - std::min(settle, signal.size());
    for (std::size_t i = settleFrom; i < signal.size(); ++i) {
        if ((i - settleFrom) % kCutoffStep == 0) {
            filter.SetCutoff(cutoffAt(i));
        }
        filter.Process<type>(signal[i]);
    }
    for (std::size_t block = 0; block < signal.size(); block += kCutoffStep) {
        filter.SetCutoff(cutoffAt(block));
        const std::size_t end = std::min(signal.size(), block + kCutoffStep);
        for (std::size_t i = block; i < end; ++i) {
            signal[i] = filter.Process<type>(signal[i]);
        }
    }
}

template <class CutoffAt>
void Run(Signal& signal, FilterType type, float q, const CutoffAt& cutoffAt, std::size_t settle = 0) {
    switch (type) {
        case FilterType::LowPass:
            return Run<FilterType::LowPass>(signal, q, cutoffAt, settle);
        case FilterType::HighPass:
            return Run<FilterType::HighPass>(signal, q, cutoffAt, settle);
        case FilterType::BandPass:
            return Run<FilterType::BandPass>(signal, q, cutoffAt, settle);
    }
}

}  // namespace

void ApplyFilter(Signal& signal, FilterType type, const Signal& cutoff, float q) {
    if (cutoff.empty()) {
        return;
    }
    Run(signal, type, q, [&cutoff](std::size_t i) { return cutoff[std::min(i, cutoff.size() - 1)]; });
}

void ApplyFilter(Signal& signal, FilterType type, const Curve& cutoff, float q) {
    Run(signal, type, q, [&cutoff](std::size_t i) { return cutoff.At(static_cast<float>(i) / kSampleRate); });
}

void ApplyFilterLooped(Signal& signal, FilterType type, float cutoff, float q) {
    Run(
        signal, type, q, [cutoff](std::size_t) { return cutoff; }, SampleCount(kSettleSeconds));
}

}  // namespace synth
