#pragma once

#include "game/content/SynthSignal.h"

// How loud a clip sounds where the game plays it. The ear is weighed as broadcast loudness meters
// weigh it (the K curve of ITU-R BS.1770: deep bass counts less, presence above 2 kHz more), over
// 400 ms, the span in which it sums a sound into one impression.
namespace synth {

// How the game plays a clip: its source's volume and pitch, and whether it repeats.
struct Playback {
    float volume = 1.0f;
    float pitch = 1.0f;  // playback speed, as the audio source's pitch
    bool loop = false;
};

// The signal played `pitch` times faster (higher and shorter), as a source with that pitch plays it.
Signal PlayedAt(const Signal& signal, float pitch);

// Loudness of the loudest 400 ms in LUFS (dB of full scale as the K curve weighs it: a full-scale
// 1 kHz sine reads -3). A clip shorter than that counts as followed by silence; a loop's last
// stretch runs on into its start.
float LoudestMoment(const Signal& signal, bool loop);

// LoudestMoment of the clip as its source plays it, volume and pitch included.
float HeardLoudness(const Signal& signal, const Playback& playback);

// Brings the clip to `lufs` as heard through `playback`, unless that would push its peak above
// `peakLimit`, in which case the peak sits at the limit.
void SetHeardLoudness(Signal& signal, const Playback& playback, float lufs, float peakLimit);

}  // namespace synth
