/*
 * Times whole engine frames of a generated scene, from the tick to the point where GL has finished
 * drawing. The benchmark opens an offscreen window, creates the renderer on it, adds the renderer
 * to the shared engine and then builds the scene, so each step finds what it rests on. If the
 * window or the renderer cannot be had, the benchmark is skipped with the error's text. The scene
 * has no random placement, so its layout is the same for both multisampling settings.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>

#include <epoxy/gl.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureBuilder.h"
#include "engine/render/Window.h"

namespace rn {
namespace {

constexpr int kBoxes = 200;
constexpr int kLines = 20;
constexpr int kSprites = 50;
constexpr int kMaterials = 8;

// A level-sized field: boxes of a few shared materials in a grid, ribbons over the ground,
// billboards over the boxes, a smoke cloud and electric sparks, under a sun.
void BuildField() {
    GameObject* cameraObject = GameObject::Create("camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0, 18, -22});
    cameraObject->transform().SetEulerAngles({40, 0, 0});
    cameraObject->AddComponent<Camera>();
    GameObject* sun = GameObject::Create("sun");
    sun->transform().SetEulerAngles({50, -30, 0});
    sun->AddComponent<Light>();

    const auto box = MeshBuilder().AddBox(glm::vec3(0.8f)).Build("box");
    std::shared_ptr<Material> materials[kMaterials];
    for (int i = 0; i < kMaterials; ++i) {
        materials[i] = std::make_shared<Material>(Shader::Find("Standard"));
        // The colours stay within 0 to 1: the last material, i = 7, has red 0.86 and blue 0.2.
        materials[i]->SetColor({0.3f + 0.08f * i, 0.6f, 0.9f - 0.1f * i, 1.0f});
    }
    for (int i = 0; i < kBoxes; ++i) {
        GameObject* object = GameObject::Create("box");
        // Twenty boxes to a row, ten rows. Box 45 is in column 5 of row 2, at x -4.5 and z -4.
        object->transform().SetPosition({(i % 20) - 9.5f, 0.4f, (i / 20) * 1.5f - 7.0f});
        auto& renderer = object->AddComponent<MeshRenderer>();
        renderer.SetMesh(box);
        // Materials go round in turn, so each is shared by 25 boxes.
        renderer.SetSharedMaterial(materials[i % kMaterials]);
    }
    for (int i = 0; i < kLines; ++i) {
        auto& line = GameObject::Create("line")->AddComponent<LineRenderer>();
        const float z = i * 0.7f - 7.0f;
        // The middle point is set off by 0.3, so each ribbon has a bend.
        const glm::vec3 points[] = {{-9, 1.2f, z}, {0, 1.2f, z + 0.3f}, {9, 1.2f, z}};
        line.SetPositions(points);
        line.SetStartWidth(0.2f);
        line.SetEndWidth(0.1f);
        line.SetStartColor({1, 1, 0, 1});
    }
    // One texture serves all the sprites.
    const auto dot = TextureBuilder::SoftCircle(32, 0.6f);
    for (int i = 0; i < kSprites; ++i) {
        GameObject* object = GameObject::Create("sprite");
        object->transform().SetPosition({(i % 10) * 2.0f - 9.0f, 2.5f, (i / 10) * 3.0f - 7.0f});
        auto& sprite = object->AddComponent<SpriteRenderer>();
        sprite.SetSprite(dot);
        sprite.SetColor({1, 0.4f, 0.4f, 0.8f});
    }
    GameObject* smoke = GameObject::Create("smoke");
    smoke->transform().SetPosition({-4, 0, 0});
    smoke->AddComponent<ParticleSystem>(ParticlePresets::SmokeCloud());
    GameObject* sparks = GameObject::Create("sparks");
    sparks->transform().SetPosition({4, 0.5f, 0});
    sparks->AddComponent<ParticleSystem>(ParticlePresets::ElectricSparks());
}

void BM_RenderField(benchmark::State& state) {
    // The environment has to be set before the window is opened, because SDL reads it when its
    // video part starts. It stays changed for the rest of the process.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    WindowSettings settings;
    settings.vsync = false;
    settings.msaaSamples = static_cast<int>(state.range(0));
    std::string error;
    std::optional<Window> window = Window::Open(settings, error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::unique_ptr<FrameRenderer> renderer = FrameRenderer::Create(*window, error);
    if (!renderer) {
        state.SkipWithError(error.c_str());
        return;
    }
    Engine& engine = Engine::Get();
    engine.Reset();
    engine.AddSystem(*renderer);
    BuildField();
    // Let the particle systems fill up before timing.
    for (int i = 0; i < 120; ++i) {
        engine.Tick(1.0f / 60.0f);
    }
    // Waits for the drawing of the warm-up frames, which would otherwise be charged to the first
    // timed one.
    glFinish();
    for (auto _ : state) {
        engine.Tick(1.0f / 60.0f);
        window->Present();
        glFinish();  // software GL draws on its own threads: count the whole frame
    }
    // The figures are read while the renderer still exists, and after the loop, so they come from
    // the last frame.
    state.counters["draw_calls"] = renderer->stats().drawCalls;
    state.counters["triangles"] = renderer->stats().triangles;
    state.counters["width"] = window->PixelWidth();
    state.counters["height"] = window->PixelHeight();
    // The engine must let go of the renderer before it is destroyed. The scene and the renderer
    // both go while the window still exists, as that is destroyed only when the function returns.
    engine.RemoveSystem(*renderer);
    engine.Reset();
    renderer.reset();
}

// The argument is the multisampling asked for: 4 as the game window asks, 0 without.
BENCHMARK(BM_RenderField)
    ->Arg(4)
    ->Arg(0)
    ->ArgName("msaa")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace rn

BENCHMARK_MAIN();
