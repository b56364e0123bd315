/*
 * Times two costs of the user interface on a generated level page: building its triangles, and
 * handling one pointer position a frame. Each is run with 30 and with 120 levels, which shows how
 * the cost grows with the page. The page lives in the shared engine, which is reset before it is
 * built and after the loop.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBatch.h"

namespace rn {
namespace {

// The reference points into the new object, so callers hang components and child elements on it.
RectTransform& Element(const std::string& name, Transform& parent, glm::vec2 position, glm::vec2 size) {
    GameObject* object = GameObject::Create(name, &parent);
    RectTransform& layout = RequireRectTransform(*object);
    layout.SetSizeDelta(size);
    layout.SetAnchoredPosition(position);
    return layout;
}

// A level selection page as the menu builds it: per level a button, its two-line label and three
// stars, over a full-screen background, plus a row of currency labels.
void BuildLevelPage(int levels) {
    Engine::Get().Reset();
    GameObject* root = GameObject::Create("Canvas");
    RequireRectTransform(*root);
    root->AddComponent<Canvas>();
    RectTransform& page = Element("page", root->transform(), {0, 0}, {1800, 1000});
    page.gameObject().AddComponent<Image>();
    for (int i = 0; i < levels; ++i) {
        // Twelve buttons to a row. Level index 30 is in column 6 of row 2, at x -800 + 840 = 40
        // and y 400 - 320 = 80.
        const glm::vec2 at(-800.0f + static_cast<float>(i % 12) * 140.0f,
                           400.0f - static_cast<float>(i / 12) * 160.0f);
        RectTransform& button = Element("level", page.transform(), at, {120, 140});
        button.gameObject().AddComponent<Image>();
        button.gameObject().AddComponent<Button>();
        RectTransform& label = Element("label", button.transform(), {0, 10}, {120, 110});
        auto& text = label.gameObject().AddComponent<Text>();
        text.SetText("<size=200%>" + std::to_string(i + 1) + "</size>\nLevel");
        text.SetAlignment(TextAnchor::MiddleCenter);
        for (int star = 0; star < 3; ++star) {
            // The stars sit side by side at x -40, 0 and 40.
            Element("star", button.transform(), {-40.0f + 40.0f * static_cast<float>(star), -55}, {30, 30})
                .gameObject()
                .AddComponent<Image>();
        }
    }
    for (int i = 0; i < 4; ++i) {
        RectTransform& label =
            Element("coins", root->transform(), {-600.0f + 400.0f * static_cast<float>(i), 500}, {300, 60});
        label.gameObject().AddComponent<Text>().SetText("12345");
    }
}

void BM_BatchLevelPage(benchmark::State& state) {
    BuildLevelPage(static_cast<int>(state.range(0)));
    UiBatch batch;
    batch.Build();  // the first build rasterizes the glyphs
    for (auto _ : state) {
        batch.Build();
        // Makes the compiler treat the indices as used, so it cannot drop the work of building
        // them.
        benchmark::DoNotOptimize(batch.overlay.indices().data());
    }
    // Three indices make a triangle; the number is that of the last build.
    state.counters["triangles"] = static_cast<double>(batch.overlay.indices().size() / 3);
    Engine::Get().Reset();
}
BENCHMARK(BM_BatchLevelPage)->Arg(30)->Arg(120)->Unit(benchmark::kMicrosecond);

void BM_PointerFrameOverLevelPage(benchmark::State& state) {
    BuildLevelPage(static_cast<int>(state.range(0)));
    EventSystem events;
    float x = 100.0f;
    for (auto _ : state) {
        // Sweeps the pointer to the right, 7 units a frame, so it passes over different elements.
        // It reaches 1801 after 243 moves and then starts again at 100.
        x = x > 1800.0f ? 100.0f : x + 7.0f;
        events.Process({{kMousePointerId, {x, 900.0f}, {}}});
    }
    Engine::Get().Reset();
}
BENCHMARK(BM_PointerFrameOverLevelPage)->Arg(30)->Arg(120)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rn

BENCHMARK_MAIN();
