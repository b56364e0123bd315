#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TweenManager.h"
#include "engine/core/Tweens.h"

namespace {

constexpr int kCount = 1000;
constexpr float kFrame = 1.0f / 60.0f;

// Runs `frame` once per iteration, counting only the heap allocations made inside it.
template <class Frame>
void MeasureFrames(benchmark::State& state, int itemsPerFrame, Frame frame) {
    const std::size_t before = rn::bench::CountedAllocations();
    for (auto _ : state) {
        rn::bench::CountAllocations(true);
        frame();
        rn::bench::CountAllocations(false);
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["ns_per_item"] =
        benchmark::Counter(static_cast<double>(itemsPerFrame) * frames,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] =
        static_cast<double>(rn::bench::CountedAllocations() - before) / frames;
}

// A typical light behaviour: drifts its object a little every frame.
class Drifter : public rn::Component {
protected:
    void Update() override {
        rn::Transform& t = transform();
        t.SetLocalPosition(t.localPosition() + glm::vec3(0.001f, 0.0f, 0.0f));
    }
};

// One whole engine frame with 1,000 active objects, each with one updating component.
void BM_FrameWith1000Components(benchmark::State& state) {
    rn::SetStderrLevel(rn::LogLevel::Error);
    rn::Engine& engine = rn::Engine::Get();
    engine.Reset();
    for (int i = 0; i < kCount; ++i) {
        rn::GameObject::Create("drifter")->AddComponent<Drifter>();
    }
    engine.Tick(kFrame);  // Awake, OnEnable and Start are not steady state
    MeasureFrames(state, kCount, [&engine] { engine.Tick(kFrame); });
    engine.Reset();
}
BENCHMARK(BM_FrameWith1000Components);

// 1,000 endless tweens of every common kind, as menus and idle props run them.
void BM_Update1000Tweens(benchmark::State& state) {
    rn::Engine::Get().Reset();
    rn::TweenManager& tweens = rn::TweenManager::Get();
    tweens.Reset();
    std::vector<float> fills(kCount / 4, 0.0f);
    for (int i = 0; i < kCount / 4; ++i) {
        rn::Transform& t = rn::GameObject::Create("prop")->transform();
        rn::Tweens::Move(t, {1, 2, 3}, 1.0f).SetEase(rn::Ease::InOutSine).SetLoops(-1, rn::LoopType::Yoyo);
        rn::Tweens::Scale(t, 1.2f, 0.5f).SetLoops(-1, rn::LoopType::Yoyo).OnUpdate([] {});
        rn::Tweens::Rotate(t, {0, 0, 30}, 0.7f).SetLoops(-1, rn::LoopType::Restart);
        float* fill = &fills[i];
        rn::Tweens::To([fill] { return *fill; }, [fill](float v) { *fill = v; }, 1.0f, 0.9f).SetLoops(-1);
    }
    tweens.Update(kFrame, kFrame);  // start values are read on the first update
    MeasureFrames(state, kCount, [&tweens] { tweens.Update(kFrame, kFrame); });
    tweens.Reset();
    rn::Engine::Get().Reset();
}
BENCHMARK(BM_Update1000Tweens);

// 1,000 short tweens alive at once, each replaced by a fresh one with callbacks when it completes, so
// about 60 are made and 60 end every frame: the pool must reuse its slots.
void BM_Update1000TweensWithChurn(benchmark::State& state) {
    rn::TweenManager& tweens = rn::TweenManager::Get();
    tweens.Reset();
    std::vector<float> values(kCount, 0.0f);
    struct Restarter {
        float* value;
        void operator()() const {
            rn::Tweens::To([v = value] { return *v; }, [v = value](float x) { *v = x; }, 1.0f - *value, 0.25f)
                .OnComplete(*this);
        }
    };
    for (int i = 0; i < kCount; ++i) {
        rn::Tweens::To([v = &values[i]] { return *v; }, [v = &values[i]](float x) { *v = x; }, 1.0f,
                       0.25f + 0.25f * static_cast<float>(i) / kCount)
            .OnComplete(Restarter{&values[i]});
    }
    for (int warmUp = 0; warmUp < 120; ++warmUp) {
        tweens.Update(kFrame, kFrame);
    }
    MeasureFrames(state, kCount, [&tweens] { tweens.Update(kFrame, kFrame); });
    tweens.Reset();
}
BENCHMARK(BM_Update1000TweensWithChurn);

}  // namespace

BENCHMARK_MAIN();
