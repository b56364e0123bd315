#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"

// The building blocks of the sound recipes. Signals are mono float samples at 44.1 kHz, nominally
// within [-1, 1]; everything here is deterministic, so the same recipe always gives the same clip.
namespace synth {

constexpr int kSampleRate = rn::AudioClip::kDefaultSampleRate;

using Signal = std::vector<float>;

std::size_t SampleCount(float seconds);
float DurationOf(const Signal& signal);

// A value over time: straight lines between (seconds, value) points, held before the first point
// and after the last. Exponential curves go in equal ratios between points (for pitches and
// cutoffs, which the ear hears in ratios); their values must be positive.
class Curve {
public:
    enum class Shape { Linear, Exponential };

    Curve(float constant);  // NOLINT: a plain number is a flat curve
    Curve(std::initializer_list<std::pair<float, float>> points, Shape shape = Shape::Linear);
    Curve(std::vector<std::pair<float, float>> points, Shape shape);

    float At(float seconds) const;
    bool IsConstant() const { return points_.size() == 1; }
    // The value at every sample of the first `count`.
    Signal Render(std::size_t count) const;

private:
    float Between(std::size_t segment, float seconds) const;

    std::vector<std::pair<float, float>> points_;
    Shape shape_;
};

// Shorthand for an exponential curve.
Curve Sweep(std::initializer_list<std::pair<float, float>> points);

// Multiplies sample by sample; `gain` may be shorter (the rest of `signal` is then silenced).
void ApplyGain(Signal& signal, const Signal& gain);
void ApplyGain(Signal& signal, const Curve& gain);
void Scale(Signal& signal, float gain);

// A percussive envelope `seconds` long: a raised-cosine attack, then an exponential fall that
// reaches -60 dB after `ring` seconds, with a short fade to exact silence at the end.
Signal Strike(float attack, float ring, float seconds);

// Drops the first `seconds`: a steady sound rendered with a lead-in starts settled.
void DropStart(Signal& signal, float seconds);

// Fades the ends with raised-cosine ramps so the clip starts and stops without a click.
void FadeEdges(Signal& signal, float fadeIn, float fadeOut);

// Adds `sound` × gain into `into` from `atSeconds`, lengthening `into` when needed.
void MixInto(Signal& into, const Signal& sound, float atSeconds, float gain = 1.0f);
// Adds `sound` × gain into a loop from `atSeconds`, wrapping what runs past the end to the start,
// so events near the seam ring on into the next pass.
void MixLooped(Signal& loop, const Signal& sound, float atSeconds, float gain = 1.0f);
// Joins the ends of a steady sound rendered `fadeSeconds` longer than the loop: the extra tail is
// crossfaded (equal power) into the beginning, so the loop runs on without a seam.
void CrossfadeLoopEnds(Signal& signal, float fadeSeconds);

// Rounds off the peaks as a hard-driven speaker does, keeping the peak where it was: the higher
// `drive`, the denser the sound, so a sound the game plays quietly can be made louder under the
// same peak. Drive 1 only just bends the loudest swings.
void Saturate(Signal& signal, float drive);

float Peak(const Signal& signal);

// 16-bit clip of the signal, clamped to full scale.
rn::ClipPtr ToClip(std::string name, const Signal& signal);

}  // namespace synth
