#pragma once

#include "game/content/SynthSignal.h"

namespace synth {

enum class FilterType { LowPass, HighPass, BandPass };

// Filters the whole signal in place with a resonant two-pole filter whose cutoff (Hz) may move,
// given per sample or as a curve. It is a state-variable filter, which stays stable however fast the
// cutoff sweeps. `q` 0.707 is flat; higher rings at the cutoff. The band pass passes its centre at
// unity gain.
void ApplyFilter(Signal& signal, FilterType type, const Signal& cutoff, float q = 0.707f);
void ApplyFilter(Signal& signal, FilterType type, const Curve& cutoff, float q = 0.707f);
// Filters a loop as if it had been playing round and round: the filter is first run over the loop's
// last second, so it meets the start in the state the end leaves it in and the seam stays smooth.
void ApplyFilterLooped(Signal& signal, FilterType type, float cutoff, float q = 0.707f);

}  // namespace synth
