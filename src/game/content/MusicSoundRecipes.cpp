#include <array>
#include <map>
#include <utility>
#include <vector>

#include "game/content/SoundRecipes.h"
#include "game/content/SynthInstruments.h"

namespace recipes {

using namespace synth;

namespace {

// The menu tune is heard for minutes on end while the player shops and chooses, so it is long, calm
// and keeps changing: four eight-bar sections in D major at a walking pace. The mallet states a
// theme and answers it, a flute sings a bridge over other chords, then takes the theme back while
// the mallet turns to a quiet accompaniment; the last bar thins out into the sparse opening.
constexpr float kBeat = 60.0f / 96.0f;
constexpr int kBarBeats = 4;
constexpr int kSectionBars = 8;
constexpr int kSections = 4;
constexpr int kBars = kSections * kSectionBars;
enum Section { kThemeSection, kAnswerSection, kBridgeSection, kReturnSection };
constexpr float kLoop = kBars * kBarBeats * kBeat;

enum Chord { D, Bm, G, A, Em, FSharpM, kChordCount };

struct Harmony {
    std::vector<int> pad;  // a close voicing around middle C
    int root;              // the bass's notes
    int fifth;
    std::array<int, 4> broken;  // the accompaniment's notes through a bar
};

const std::array<Harmony, kChordCount>& Harmonies() {
    static const std::array<Harmony, kChordCount> harmonies = {{
        {{57, 62, 66, 69}, 50, 45, {62, 66, 69, 66}},  // D
        {{54, 59, 62, 66}, 47, 42, {59, 62, 66, 62}},  // Bm
        {{55, 59, 62, 67}, 43, 50, {59, 62, 67, 62}},  // G
        {{57, 61, 64, 69}, 45, 52, {61, 64, 69, 64}},  // A
        {{55, 59, 64, 67}, 40, 47, {59, 64, 67, 64}},  // Em
        {{54, 57, 61, 66}, 42, 49, {57, 61, 66, 61}},  // F#m
    }};
    return harmonies;
}

constexpr Chord kProgression[kBars] = {
    D, Bm, G,       A,  D, Bm, Em, A,  // theme: the question ends open
    D, Bm, G,       A,  D, Bm, A,  D,  // answer: it comes home
    G, A,  FSharpM, Bm, G, A,  Em, A,  // bridge: away from home, back to its door
    D, Bm, G,       A,  D, Bm, A,  D,  // theme again on the flute
};

struct Note {
    float beat;  // from the start of the section
    int note;    // MIDI number
    float beats = 1.0f;
};

const std::vector<Note> kTheme = {{0, 69},  {1, 66},  {2, 69},  {3, 71},  {4, 74},  {6, 71},  {7, 69},
                                  {8, 67},  {9, 71},  {10, 69}, {11, 67}, {12, 66}, {13, 64}, {16, 74},
                                  {17, 71}, {18, 69}, {19, 66}, {20, 71}, {21, 74}, {22, 78}, {23, 76},
                                  {24, 74}, {25, 71}, {26, 67}, {27, 64}, {28, 64}, {29, 66}, {30, 69}};
const std::vector<Note> kAnswer = {{0, 69},  {1, 66},  {2, 69},  {3, 71},  {4, 74},  {6, 73},  {7, 71},
                                   {8, 71},  {9, 74},  {10, 71}, {11, 67}, {12, 69}, {14, 73}, {15, 76},
                                   {16, 78}, {17, 76}, {18, 74}, {19, 69}, {20, 71}, {21, 74}, {22, 71},
                                   {23, 66}, {24, 67}, {25, 69}, {26, 71}, {27, 73}, {28, 74}};
const std::vector<Note> kBridge = {{0, 71, 2},  {2, 74, 2},  {4, 73, 3},  {7, 69, 1},  {8, 69, 2},
                                   {10, 66, 1}, {11, 69, 1}, {12, 71, 4}, {16, 67, 1}, {17, 69, 1},
                                   {18, 71, 2}, {20, 73, 1}, {21, 74, 1}, {22, 76, 2}, {24, 74, 2},
                                   {26, 71, 1}, {27, 67, 1}, {28, 69, 4}};
const std::vector<Note> kThemeOnFlute = {
    {0, 69},  {1, 66},  {2, 69},  {3, 71},     {4, 74, 2},  {6, 71},     {7, 69},     {8, 67},
    {9, 71},  {10, 69}, {11, 67}, {12, 66, 1}, {13, 64, 3}, {16, 74},    {17, 71},    {18, 69},
    {19, 66}, {20, 71}, {21, 74}, {22, 78},    {23, 76},    {24, 76, 2}, {26, 73, 2}, {28, 74, 3.5f}};

// Long enough for a mallet's note to fall 60 dB.
constexpr float kMalletRing = 1.2f;

// An instrument's notes, each rendered once and mixed in wherever it sounds. A struck instrument
// rings for as long as it rings; a held one sounds for the note's length.
class Notes {
public:
    Notes(Signal (*play)(float frequency, float seconds), bool held) : play_(play), held_(held) {}
    const Signal& Of(const Note& n) { return Of(n.note, held_ ? n.beats * kBeat : kMalletRing); }
    const Signal& Of(int note, float seconds) {
        auto [found, added] = rendered_.try_emplace({note, seconds});
        if (added) {
            found->second = play_(NoteFrequency(note), seconds);
        }
        return found->second;
    }

private:
    Signal (*play_)(float, float);
    bool held_;
    std::map<std::pair<int, float>, Signal> rendered_;
};

float SecondsAt(int bar, float beat) {
    return (static_cast<float>(bar * kBarBeats) + beat) * kBeat;
}

}  // namespace

Signal MenuSound() {
    Signal music(SampleCount(kLoop), 0.0f);
    Notes mallet(Mallet, false);
    Notes flute(Flute, true);
    const auto& harmonies = Harmonies();

    const auto melody = [&](Notes& instrument, const std::vector<Note>& notes, int section, float gain,
                            float echo) {
        for (const Note& n : notes) {
            const Signal& sound = instrument.Of(n);
            const float at = SecondsAt(section * kSectionBars, n.beat);
            MixLooped(music, sound, at, gain);
            if (echo > 0.0f) {
                MixLooped(music, sound, at + 0.75f * kBeat, echo);
            }
        }
    };
    melody(mallet, kTheme, kThemeSection, 0.5f, 0.0f);
    melody(mallet, kAnswer, kAnswerSection, 0.55f, 0.18f);
    melody(flute, kBridge, kBridgeSection, 0.18f, 0.0f);
    melody(flute, kThemeOnFlute, kReturnSection, 0.22f, 0.0f);

    // Chords: each voicing rendered once. The pads swell a little before their bar and overlap the
    // next; counted a loop later, the first bar's swell wraps round to the end.
    std::array<Signal, kChordCount> pads;
    for (int chord = 0; chord < kChordCount; ++chord) {
        pads[chord] = Pad(harmonies[chord].pad, 5.0f * kBeat);
    }
    constexpr float kPadGain[kSections] = {0.35f, 0.45f, 0.35f, 0.42f};
    for (int bar = 0; bar < kBars; ++bar) {
        const int section = bar / kSectionBars;
        const float fade = bar == kBars - 1 ? 0.6f : 1.0f;
        MixLooped(music, pads[kProgression[bar]], SecondsAt(bar, -0.3f) + kLoop, kPadGain[section] * fade);
    }

    for (int bar = 0; bar < kBars; ++bar) {
        const Harmony& harmony = harmonies[kProgression[bar]];
        const int section = bar / kSectionBars;
        // The bass comes in halfway through the theme and walks in half notes; the bridge holds whole ones.
        if (section == kBridgeSection) {
            MixLooped(music, mallet.Of(harmony.root, kMalletRing), SecondsAt(bar, 0.0f), 0.4f);
        } else if (bar >= kSectionBars / 2) {
            MixLooped(music, mallet.Of(harmony.root, kMalletRing), SecondsAt(bar, 0.0f), 0.42f);
            MixLooped(music, mallet.Of(harmony.fifth, kMalletRing), SecondsAt(bar, 2.0f), 0.32f);
        }
        // Under the flute the mallet turns to broken chords: on the beat in the bridge, off it after.
        if (section >= kBridgeSection && bar != kBars - 1) {
            const float offset = section == kBridgeSection ? 0.0f : 0.5f;
            for (int beat = 0; beat < kBarBeats; ++beat) {
                MixLooped(music, mallet.Of(harmony.broken[beat], kMalletRing),
                          SecondsAt(bar, static_cast<float>(beat) + offset), 0.1f);
            }
        }
    }
    return music;
}

}  // namespace recipes
