#include "game/content/SoundRecipes.h"
#include "game/content/SynthSources.h"

namespace recipes {

using namespace synth;

namespace {

// The mouth's first three resonances (Hz) for a vowel.
struct Vowel {
    float f1, f2, f3;
};
constexpr Vowel kA{730.0f, 1090.0f, 2440.0f};   // "father"
constexpr Vowel kE{530.0f, 1840.0f, 2480.0f};   // "bet"
constexpr Vowel kI{300.0f, 2250.0f, 3000.0f};   // "beet"
constexpr Vowel kO{570.0f, 840.0f, 2410.0f};    // "bought"
constexpr Vowel kU{320.0f, 870.0f, 2240.0f};    // "boot"
constexpr Vowel kUh{640.0f, 1190.0f, 2390.0f};  // "but"

// One syllable gliding from one vowel to another. An aspirated syllable starts on a breath ("h").
struct Syllable {
    float seconds;
    Curve pitch;
    Vowel from;
    Vowel to;
    bool aspirated = false;
    std::uint32_t seed = 1;
};

Signal Say(const Syllable& s) {
    const float t = s.seconds;
    const float breathEnd = s.aspirated ? 0.05f : 0.0f;
    Signal voice = Voice(
        {.seconds = t,
         .pitch = s.pitch,
         .formant1 = Curve({{breathEnd, s.from.f1}, {t, s.to.f1}}),
         .formant2 = Curve({{breathEnd, s.from.f2}, {t, s.to.f2}}),
         .formant3 = Curve({{breathEnd, s.from.f3}, {t, s.to.f3}}),
         .loudness = Curve({{0.0f, 0.0f}, {s.aspirated ? 0.03f : 0.02f, 1.0f}, {0.7f * t, 0.8f}, {t, 0.0f}}),
         .breath = s.aspirated ? Curve({{0.0f, 0.9f}, {breathEnd, 0.9f}, {breathEnd + 0.03f, 0.08f}})
                               : Curve(0.08f),
         .seed = s.seed});
    Saturate(voice, 2.0f);  // a call, not a murmur: full-throated for its low volume
    return voice;
}

}  // namespace

Signal EnemyAlarmed() {
    // A guard's startled "Hey?!", rising.
    return Say({0.36f, Curve({{0.0f, 160.0f}, {0.25f, 245.0f}, {0.36f, 230.0f}}), kE, kI, true, 171});
}

Signal EnemyDie() {
    // A guard's falling groan as he goes down.
    return Say({0.8f, Sweep({{0.0f, 210.0f}, {0.15f, 190.0f}, {0.8f, 90.0f}}), kO, kUh, false, 181});
}

Signal PlayerEndAttack() {
    // The ninja's sharp "Hah!" as a dash ends.
    return Say({0.3f, Curve({{0.0f, 270.0f}, {0.08f, 310.0f}, {0.3f, 220.0f}}), kA, kUh, true, 191});
}

std::vector<Signal> PlayerWin() {
    // "Yatta!": a short "ya", a catch, then a bright "ta".
    Signal yatta = Say({0.2f, Curve({{0.0f, 280.0f}, {0.2f, 330.0f}}), kI, kA, false, 201});
    MixInto(yatta, Say({0.34f, Curve({{0.0f, 370.0f}, {0.34f, 300.0f}}), kE, kA, true, 202}), 0.26f);

    // A happy laugh: "ha-ha-ha", each a little lower.
    Signal laugh;
    float at = 0.0f;
    for (const float pitch : {320.0f, 295.0f, 270.0f}) {
        MixInto(laugh, Say({0.16f, Curve({{0.0f, pitch}, {0.16f, 0.9f * pitch}}), kA, kUh, true, 203}), at);
        at += 0.19f;
    }

    // "Woo-hoo!": a rising cheer.
    Signal cheer = Say({0.28f, Sweep({{0.0f, 240.0f}, {0.28f, 350.0f}}), kU, kU, false, 204});
    MixInto(cheer, Say({0.42f, Sweep({{0.0f, 400.0f}, {0.1f, 420.0f}, {0.42f, 330.0f}}), kU, kO, true, 205}),
            0.3f);
    return {yatta, laugh, cheer};
}

Signal PlayerFail() {
    // The ninja's "uh-oh".
    Signal uhOh = Say({0.2f, Curve({{0.0f, 250.0f}, {0.2f, 240.0f}}), kUh, kUh, false, 211});
    MixInto(uhOh, Say({0.42f, Sweep({{0.0f, 200.0f}, {0.42f, 165.0f}}), kO, kU, false, 212}), 0.27f);
    return uhOh;
}

}  // namespace recipes
