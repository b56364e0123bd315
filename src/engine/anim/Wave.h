#pragma once

namespace rn {

// How a wave goes over one cycle.
enum class WaveShape {
    Sine,    // smoothly from 0 up to 1, down to -1 and back: sway, breathing
    Bounce,  // from 0 up to 1 and back down to 0, landing sharply: one hop per cycle
    Ramp,    // from 0 up to 1, then straight back to 0: a 360° turn that repeats (spin)
    Jitter,  // smooth noise in [-1, 1], a new random level every cycle: trembling
};

// The value of a wave after `cycles` cycles. Jitter is the same at the same time on every run;
// `stream` picks one of several independent noises (one per axis) and matters only to Jitter.
float WaveValue(WaveShape shape, float cycles, int stream = 0);

}  // namespace rn
