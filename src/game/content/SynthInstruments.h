#pragma once

#include "game/content/SynthSignal.h"

namespace synth {

// Frequency of a MIDI note number (69 is A4 = 440 Hz).
float NoteFrequency(int note);

// A soft wooden mallet on a tuned bar: round and warm, for gentle melodies.
Signal Mallet(float frequency, float seconds);

// A small bright bell, for sparkle and rewards.
Signal Chime(float frequency, float seconds);

// A soft wooden flute holding a note for `seconds`, then letting it go: a round tone with a little
// breath, and a slow vibrato that comes in as the note is held. For long, singing lines.
Signal Flute(float frequency, float seconds);

// A held chord of soft voices that swells in and fades out over `seconds`.
Signal Pad(const std::vector<int>& notes, float seconds);

}  // namespace synth
