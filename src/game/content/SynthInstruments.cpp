#include "game/content/SynthInstruments.h"

#include <cmath>

#include "game/content/SynthFilter.h"
#include "game/content/SynthSources.h"

namespace synth {

float NoteFrequency(int note) {
    return 440.0f * std::exp2(static_cast<float>(note - 69) / 12.0f);
}

Signal Mallet(float frequency, float seconds) {
    // A marimba bar's overtones sit near 4 and 10 times the fundamental and die quickly.
    Signal bar =
        Ring({{frequency, 1.0f, 1.1f}, {3.93f * frequency, 0.12f, 0.22f}, {9.2f * frequency, 0.03f, 0.06f}},
             seconds);
    FadeEdges(bar, 0.002f, 0.01f);
    return bar;
}

Signal Chime(float frequency, float seconds) {
    Signal chime = Ring({{frequency, 1.0f, 0.9f * seconds},
                         {2.01f * frequency, 0.45f, 0.5f * seconds},
                         {3.02f * frequency, 0.25f, 0.3f * seconds},
                         {4.16f * frequency, 0.12f, 0.2f * seconds}},
                        seconds);
    FadeEdges(chime, 0.001f, 0.01f);
    return chime;
}

Signal Pad(const std::vector<int>& notes, float seconds) {
    const std::size_t count = SampleCount(seconds);
    Signal pad(count, 0.0f);
    for (const int note : notes) {
        MixInto(pad, Tone(Wave::Triangle, NoteFrequency(note), seconds), 0.0f);
    }
    ApplyFilter(pad, FilterType::LowPass, 900.0f);
    ApplyGain(pad, Curve({{0.0f, 0.0f}, {0.35f * seconds, 1.0f}, {0.6f * seconds, 0.8f}, {seconds, 0.0f}}));
    Scale(pad, 1.0f / static_cast<float>(notes.size()));
    return pad;
}

}  // namespace synth
