#include <benchmark/benchmark.h>

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "game/content/SoundRecipes.h"
#include "game/content/SoundsContainer.h"

namespace {

// The whole sound set, as the game builds it at start-up (recipes run side by side).
void BM_BuildSoundSet(benchmark::State& state) {
    for (auto _ : state) {
        SoundsContainer sounds = SoundsContainer::Build();
        benchmark::DoNotOptimize(sounds.menuSound);
    }
}
BENCHMARK(BM_BuildSoundSet)->Unit(benchmark::kMillisecond)->UseRealTime();

// The longest recipe, which bounds the parallel build from below.
void BM_MenuLoop(benchmark::State& state) {
    for (auto _ : state) {
        synth::Signal menu = recipes::MenuSound();
        benchmark::DoNotOptimize(menu.data());
    }
}
BENCHMARK(BM_MenuLoop)->Unit(benchmark::kMillisecond);

// A frame of a busy level on the silent backend: a handful of one-shots over a looping background.
void BM_SilentFrame(benchmark::State& state) {
    rn::AudioSystem::Get().Start(rn::AudioOutput::Silent, "benchmark");
    const SoundsContainer& sounds = SoundsContainer::Shared();
    rn::AudioPlayer background;
    background.SetClip(sounds.natureSound);
    background.SetLoop(true);
    background.Play();
    rn::AudioPlayer effects;
    int frame = 0;
    for (auto _ : state) {
        effects.PlayOneShot(sounds.swordSound);
        effects.PlayOneShot(sounds.coinsSound);
        benchmark::DoNotOptimize(effects.isPlaying());
        rn::AudioSystem::Get().Update(1.0f / 60.0f);
        if (++frame % 1000 == 0) {
            rn::AudioSystem::Get()
                .silentBackend()
                ->ClearPlayed();  // keeps the record from growing without end
        }
    }
}
BENCHMARK(BM_SilentFrame);

}  // namespace

BENCHMARK_MAIN();
