#include <cmath>

#include "game/content/SoundRecipes.h"
#include "game/content/SynthFilter.h"
#include "game/content/SynthSources.h"

namespace recipes {

using namespace synth;

namespace {

// Air torn by something moving fast: noise through a band that sweeps with the motion.
struct SwishShape {
    float seconds;
    Curve centre;  // Hz
    float q;
    Curve loudness;
    std::uint32_t seed;
};

Signal Swish(const SwishShape& shape) {
    Signal swish = WhiteNoise(shape.seconds, shape.seed);
    ApplyFilter(swish, FilterType::BandPass, shape.centre, shape.q);
    ApplyGain(swish, shape.loudness);
    return swish;
}

// A short burst of filtered noise under a percussive envelope: the body of a knock, thud or crack.
Signal Burst(float seconds, FilterType type, const Curve& cutoff, float ring, std::uint32_t seed) {
    Signal burst = WhiteNoise(seconds, seed);
    ApplyFilter(burst, type, cutoff);
    ApplyGain(burst, Strike(0.0005f, ring, seconds));
    return burst;
}

// A struck sheet of metal: an impact crack and inharmonic ringing scaled from `pitch`.
Signal MetalHit(float pitch, float ring, float seconds, std::uint32_t seed) {
    Signal hit = Ring({{pitch, 1.0f, ring},
                       {1.71f * pitch, 0.7f, 0.8f * ring},
                       {2.64f * pitch, 0.5f, 0.6f * ring},
                       {3.78f * pitch, 0.35f, 0.45f * ring},
                       {5.36f * pitch, 0.2f, 0.3f * ring},
                       {7.6f * pitch, 0.12f, 0.2f * ring}},
                      seconds);
    MixInto(hit, Burst(seconds, FilterType::BandPass, 3.0f * pitch, 0.03f, seed), 0.0f, 1.2f);
    FadeEdges(hit, 0.0f, 0.02f);
    return hit;
}

}  // namespace

Signal NoiseSound() {
    // A bin knocked over: a clang, then its lid rattling faster and faster as it settles.
    Signal bin = MetalHit(310.0f, 1.0f, 1.0f, 81);
    float gap = 0.16f;
    float at = 0.12f;
    float loudness = 0.55f;
    for (int bounce = 0; bounce < 7; ++bounce) {
        MixInto(bin, MetalHit(870.0f + 40.0f * bounce, 0.12f, 0.2f, 82 + bounce), at, loudness);
        at += gap;
        gap *= 0.72f;
        loudness *= 0.82f;
    }
    Saturate(bin, 4.0f);
    FadeEdges(bin, 0.0f, 0.05f);
    return bin;
}

Signal StepSound() {
    // Two soft footfalls in a one-second loop (the game speeds it up into a run).
    constexpr float kLoop = 1.0f;
    Signal steps(SampleCount(kLoop), 0.0f);
    for (int foot = 0; foot < 2; ++foot) {
        // The foot rolls from heel to toe: a pat that holds a moment before it dies, and the sole's scuff.
        constexpr float kStep = 0.2f;
        Signal fall = WhiteNoise(kStep, 91 + foot);
        ApplyFilter(fall, FilterType::LowPass, Sweep({{0.0f, 900.0f}, {kStep, 250.0f}}));
        ApplyGain(fall, Curve({{0.0f, 0.0f}, {0.004f, 1.0f}, {0.06f, 0.6f}, {0.17f, 0.0f}}));
        Signal scuff = WhiteNoise(kStep, 93 + foot);
        ApplyFilter(scuff, FilterType::BandPass, 900.0f, 1.2f);
        ApplyGain(scuff, Curve({{0.0f, 0.0f}, {0.01f, 1.0f}, {0.08f, 0.3f}, {0.13f, 0.0f}}));
        MixInto(fall, scuff, 0.0f, 0.6f);
        MixInto(fall, Ring({{55.0f + 6.0f * foot, 1.0f, 0.12f}}, kStep), 0.0f, 0.3f);
        FadeEdges(fall, 0.002f, 0.02f);
        Saturate(fall, 3.0f);  // soft, but dense enough to be heard at the steps' low volume
        MixInto(steps, fall, 0.05f + 0.5f * foot, foot == 0 ? 1.0f : 0.85f);
    }
    steps.resize(SampleCount(kLoop));
    return steps;
}

Signal CarAlarmSound() {
    // A car alarm's two tones taking turns.
    constexpr float kTurn = 0.25f;
    constexpr int kTurns = 8;
    std::vector<std::pair<float, float>> pitch;
    for (int turn = 0; turn < kTurns; ++turn) {
        const float frequency = turn % 2 == 0 ? 880.0f : 660.0f;
        const float start = kTurn * static_cast<float>(turn);
        pitch.insert(pitch.end(), {{start + 0.004f, frequency}, {start + kTurn, frequency}});
    }
    const float seconds = kTurn * kTurns;
    Signal alarm = Tone(Wave::Square, Curve(pitch, Curve::Shape::Linear), seconds);
    MixInto(alarm, Tone(Wave::Saw, Curve(pitch, Curve::Shape::Linear), seconds), 0.0f, 0.4f);
    ApplyFilter(alarm, FilterType::LowPass, 4000.0f);
    FadeEdges(alarm, 0.01f, 0.03f);
    return alarm;
}

Signal SwordSound() {
    // A blade cutting the air: a wide swish that rises and falls, with a faint ring of steel.
    constexpr float kSeconds = 0.34f;
    Signal sword = Swish({kSeconds, Sweep({{0.0f, 600.0f}, {0.14f, 2800.0f}, {kSeconds, 1100.0f}}), 1.8f,
                          Curve({{0.0f, 0.0f}, {0.12f, 1.0f}, {0.2f, 0.6f}, {kSeconds, 0.0f}}), 101});
    Signal air =
        Swish({kSeconds, 3800.0f, 0.9f, Curve({{0.0f, 0.0f}, {0.13f, 1.0f}, {kSeconds, 0.0f}}), 102});
    MixInto(sword, air, 0.0f, 0.3f);
    Signal steel = Ring({{3150.0f, 1.0f, 0.5f}, {5020.0f, 0.6f, 0.35f}}, kSeconds);
    ApplyGain(steel, Curve({{0.0f, 0.0f}, {0.1f, 1.0f}, {kSeconds, 0.3f}}));
    MixInto(sword, steel, 0.0f, 0.06f);
    ApplyFilter(sword, FilterType::LowPass, 6500.0f);  // air, not hiss
    FadeEdges(sword, 0.002f, 0.03f);
    return sword;
}

Signal KunaiSound() {
    // A small blade flying past: a thin, quick whoosh that drops in pitch as it goes.
    constexpr float kSeconds = 0.26f;
    Signal kunai = Swish({kSeconds, Sweep({{0.0f, 3400.0f}, {kSeconds, 1500.0f}}), 5.0f,
                          Curve({{0.0f, 0.0f}, {0.04f, 1.0f}, {0.1f, 0.8f}, {kSeconds, 0.0f}}), 111});
    Signal whistle = Tone(Wave::Sine, Sweep({{0.0f, 2600.0f}, {kSeconds, 1500.0f}}), kSeconds);
    ApplyGain(whistle, Curve({{0.0f, 0.0f}, {0.05f, 1.0f}, {kSeconds, 0.0f}}));
    MixInto(kunai, whistle, 0.0f, 0.12f);
    FadeEdges(kunai, 0.002f, 0.02f);
    return kunai;
}

Signal TelephoneSound() {
    // An old telephone bell, its clapper trilling on two gongs: ring-ring, ring-ring.
    const Signal gongA = Ring({{1120.0f, 1.0f, 0.3f}, {2690.0f, 0.4f, 0.15f}, {4150.0f, 0.2f, 0.08f}}, 0.3f);
    const Signal gongB = Ring({{1290.0f, 1.0f, 0.3f}, {3050.0f, 0.4f, 0.15f}, {4620.0f, 0.2f, 0.08f}}, 0.3f);
    constexpr float kStrikeEvery = 1.0f / 25.0f;
    Signal phone;
    for (const float burst : {0.0f, 0.6f, 1.6f, 2.2f}) {
        for (int strike = 0; strike < 10; ++strike) {
            const float at = burst + kStrikeEvery * static_cast<float>(strike);
            MixInto(phone, strike % 2 == 0 ? gongA : gongB, at, 0.5f);
        }
    }
    Saturate(phone, 1.5f);
    FadeEdges(phone, 0.0f, 0.05f);
    return phone;
}

Signal SmokeSound() {
    // A puff of smoke: a soft "poof" that darkens as it spreads.
    constexpr float kSeconds = 0.8f;
    Signal puff = WhiteNoise(kSeconds, 121);
    ApplyFilter(puff, FilterType::LowPass, Sweep({{0.0f, 2500.0f}, {0.5f, 350.0f}}), 0.9f);
    ApplyGain(puff, Strike(0.012f, 0.7f, kSeconds));
    Signal whump = Tone(Wave::Sine, Sweep({{0.0f, 95.0f}, {0.3f, 50.0f}}), kSeconds);
    ApplyGain(whump, Strike(0.008f, 0.25f, kSeconds));
    MixInto(puff, whump, 0.0f, 0.25f);
    Signal hiss = WhiteNoise(kSeconds, 122);
    ApplyFilter(hiss, FilterType::BandPass, 3000.0f, 0.8f);
    ApplyGain(hiss, Curve({{0.0f, 0.0f}, {0.05f, 1.0f}, {kSeconds, 0.0f}}));
    MixInto(puff, hiss, 0.0f, 0.1f);
    Saturate(puff, 6.0f);
    ApplyFilter(puff, FilterType::LowPass, 6000.0f);  // keeps the rounded peaks from hissing
    return puff;
}

Signal AirAlarmSound() {
    // An air-raid siren winding up and sliding back down.
    constexpr float kSeconds = 1.5f;
    const Curve pitch = Sweep({{0.0f, 300.0f}, {0.9f, 800.0f}, {kSeconds, 450.0f}});
    Signal siren = Tone(Wave::Triangle, pitch, kSeconds);
    MixInto(siren, Tone(Wave::Sine, pitch, kSeconds), 0.0f, 0.8f);
    MixInto(siren, Tone(Wave::Saw, pitch, kSeconds), 0.0f, 0.3f);
    ApplyFilter(siren, FilterType::LowPass, 3000.0f);
    Saturate(siren, 2.0f);  // a horn driven hard: it must carry at the alarm's low volume
    ApplyGain(siren, Curve({{0.0f, 0.0f}, {0.15f, 1.0f}, {1.25f, 1.0f}, {kSeconds, 0.0f}}));
    return siren;
}

Signal BarrelHitSound() {
    // A wooden barrel knocked: a hollow thonk.
    constexpr float kSeconds = 0.5f;
    Signal barrel = Ring({{180.0f, 1.0f, 0.35f},
                          {330.0f, 0.6f, 0.25f},
                          {520.0f, 0.4f, 0.18f},
                          {860.0f, 0.25f, 0.1f},
                          {1800.0f, 0.15f, 0.04f}},
                         kSeconds);
    MixInto(barrel, Burst(kSeconds, FilterType::LowPass, 1200.0f, 0.03f, 131), 0.0f, 0.8f);
    Saturate(barrel, 2.0f);
    FadeEdges(barrel, 0.0f, 0.03f);
    return barrel;
}

Signal TrapSound() {
    // Steel jaws snapping shut: a sharp crack, a clank, and the spring's twang.
    constexpr float kSeconds = 0.5f;
    Signal trap = Burst(kSeconds, FilterType::HighPass, 2000.0f, 0.03f, 141);
    Scale(trap, 0.4f);
    MixInto(trap, MetalHit(1800.0f, 0.25f, kSeconds - 0.015f, 142), 0.0f, 0.8f);
    MixInto(trap, MetalHit(1650.0f, 0.2f, kSeconds - 0.015f, 143), 0.015f, 0.6f);
    MixInto(trap, Ring({{300.0f, 1.0f, 0.08f}}, kSeconds), 0.0f, 0.5f);
    Signal spring = Tone(Wave::Triangle, Curve({{0.0f, 180.0f}, {0.1f, 170.0f}}), kSeconds);
    ApplyGain(spring, Strike(0.005f, 0.3f, kSeconds));
    MixInto(trap, spring, 0.02f, 0.15f);
    trap.resize(SampleCount(kSeconds));
    Saturate(trap, 2.5f);
    FadeEdges(trap, 0.0f, 0.03f);
    return trap;
}

Signal ExplSound() {
    // A bomb: a crack, a deep thump and a rumble that darkens, with debris pattering down.
    constexpr float kSeconds = 2.0f;
    Signal blast = WhiteNoise(kSeconds, 151);
    ApplyFilter(blast, FilterType::LowPass, Sweep({{0.0f, 6000.0f}, {0.15f, 1500.0f}, {1.2f, 200.0f}}));
    ApplyGain(blast, Strike(0.003f, 1.6f, kSeconds));
    Signal thump = Tone(Wave::Sine, Sweep({{0.0f, 70.0f}, {0.5f, 30.0f}}), kSeconds);
    ApplyGain(thump, Strike(0.004f, 0.6f, kSeconds));
    MixInto(blast, thump, 0.0f, 0.9f);
    MixInto(blast, Burst(0.1f, FilterType::HighPass, 1500.0f, 0.05f, 152), 0.0f, 0.6f);
    Noise random(153);
    for (int piece = 0; piece < 14; ++piece) {
        const float at = random.Between(0.3f, 1.5f);
        MixInto(blast,
                Burst(0.05f, FilterType::BandPass, random.Between(1500.0f, 4000.0f), 0.03f, 154 + piece), at,
                random.Between(0.05f, 0.15f));
    }
    for (float& sample : blast) {
        sample = std::tanh(2.0f * sample);  // push the body up without hard clipping
    }
    blast.resize(SampleCount(kSeconds));
    FadeEdges(blast, 0.0f, 0.1f);
    return blast;
}

Signal EnemyElectrocuted() {
    // A one-second loop of electric buzz: mains hum through a bright band, flickering, with sparks.
    constexpr float kLoop = 1.0f;
    constexpr float kLeadIn = 0.1f;  // lets the filters settle, so the loop starts as it ends
    Signal buzz = Tone(Wave::Saw, 100.0f, kLoop + kLeadIn);
    MixInto(buzz, Tone(Wave::Square, 200.0f, kLoop + kLeadIn), 0.0f, 0.3f);
    ApplyFilter(buzz, FilterType::BandPass, 1200.0f, 0.8f);
    DropStart(buzz, kLeadIn);

    Noise random(161);
    std::vector<std::pair<float, float>> flicker;
    const float first = random.Between(0.6f, 1.0f);
    for (int i = 0; i < 20; ++i) {
        flicker.emplace_back(kLoop * static_cast<float>(i) / 20.0f,
                             i == 0 ? first : random.Between(0.6f, 1.0f));
    }
    flicker.emplace_back(kLoop, first);
    ApplyGain(buzz, Curve(flicker, Curve::Shape::Linear));
    for (int spark = 0; spark < 9; ++spark) {
        MixLooped(buzz, Burst(0.03f, FilterType::HighPass, 2500.0f, 0.015f, 162 + spark),
                  random.Between(0.0f, kLoop), random.Between(0.3f, 0.8f));
    }
    ApplyFilterLooped(buzz, FilterType::LowPass, 6000.0f);  // crackle, not hiss, heard on and on
    return buzz;
}

}  // namespace recipes
