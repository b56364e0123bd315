#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCounter.h"
#include "RaycastCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/frame/GlobalGameBools.h"
#include "game/player/PlayerController.h"
#include "game/save/SaveController.h"
#include "game/frame/GameLayers.h"
#include "game/scenes/NinjaTemplate.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kHalf = 6.0f;  // of the walled square

rn::GameObject* Box(int layer, const glm::vec3& position, const glm::vec3& size) {
    rn::GameObject* object = rn::GameObject::Create("Piece");
    object->SetLayer(layer);
    object->transform().SetPosition(position);
    object->AddComponent<rn::BoxCollider>().SetSize(size);
    return object;
}

// A walled square with ground under it and the ninja standing in the middle, aiming at 30° so the
// route zigzags from wall to wall.
PlayerController& AimingNinja(int maxReflections) {
    rn::SetStderrLevel(rn::LogLevel::Error);
    rn::Engine::Get().Reset();
    rn::Engine::Get().AddSystem(rn::PhysicsWorld::Get());
    GlobalGameBools::SetUpBools();
    SaveController::saveObject = SaveObject();
    SaveController::saveObject.maxReflections = maxReflections;
    SaveController::saveObject.maxLength = 1000.0f;
    Box(Layer::Ground, {0.0f, -0.5f, 0.0f}, {2 * kHalf + 1, 1.0f, 2 * kHalf + 1})->SetTag(Tag::Ground);
    Box(Layer::Reflect, {0.0f, 0.75f, kHalf + 0.25f}, {2 * kHalf + 1, 1.5f, 0.5f});
    Box(Layer::Reflect, {0.0f, 0.75f, -kHalf - 0.25f}, {2 * kHalf + 1, 1.5f, 0.5f});
    Box(Layer::Reflect, {kHalf + 0.25f, 0.75f, 0.0f}, {0.5f, 1.5f, 2 * kHalf});
    Box(Layer::Reflect, {-kHalf - 0.25f, 0.75f, 0.0f}, {0.5f, 1.5f, 2 * kHalf});
    rn::GameObject* ninja =
        rn::Instantiate(NinjaTemplate(), {0.0f, 0.05f, 0.0f}, rn::EulerToRotation({0.0f, 30.0f, 0.0f}));
    for (int i = 0; i < 10; ++i) {
        rn::Engine::Get().Tick(kFrame);  // lands and sees the ground
    }
    if (!GlobalGameBools::playerOnSurface) {
        rn::LogError("the ninja did not land: the measures below are not of an aiming ninja");
    }
    return *ninja->GetComponent<PlayerController>();
}

// The length of the route up to its last wall and half of the leg after it: the route then uses
// every ricochet and still ends in open space, the most ray casts a route can take.
float LengthEndingInOpenSpace(PlayerController& ninja) {
    ninja.ReflectRay();
    const std::vector<glm::vec3>& route = ninja.hitPoints;
    glm::vec3 from = ninja.lineStartPoint->transform().position();
    float length = 0.0f;
    for (std::size_t i = 0; i + 1 < route.size(); ++i) {
        length += glm::distance(from, route[i]);
        from = route[i];
    }
    return length + 0.5f * glm::distance(from, route.back());
}

template <class Aim>
void MeasureAiming(benchmark::State& state, PlayerController& ninja, Aim aim) {
    aim();  // the first frame grows the route's and the line's storage
    const std::size_t allocationsBefore = rn::bench::CountedAllocations();
    const std::size_t castsBefore = rn::bench::RaycastCount();
    for (auto _ : state) {
        rn::bench::CountAllocations(true);
        aim();
        rn::bench::CountAllocations(false);
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] =
        static_cast<double>(rn::bench::CountedAllocations() - allocationsBefore) / frames;
    state.counters["raycasts_per_frame"] =
        static_cast<double>(rn::bench::RaycastCount() - castsBefore) / frames;
    state.counters["route_points"] = static_cast<double>(ninja.hitPoints.size());
    state.counters["max_reflections"] = ninja.maxReflections;
}

// The route ends on the wall where the ricochets run out.
void BM_ReflectRayWallToWall(benchmark::State& state) {
    PlayerController& ninja = AimingNinja(static_cast<int>(state.range(0)));
    MeasureAiming(state, ninja, [&ninja] { ninja.ReflectRay(); });
    rn::Engine::Get().Reset();
}
BENCHMARK(BM_ReflectRayWallToWall)->Arg(0)->Arg(3)->Arg(8);

// Every ricochet used, then open space: two casts more than the walls hit.
void BM_ReflectRayEndingInOpenSpace(benchmark::State& state) {
    PlayerController& ninja = AimingNinja(static_cast<int>(state.range(0)));
    ninja.maxLength = LengthEndingInOpenSpace(ninja);
    MeasureAiming(state, ninja, [&ninja] { ninja.ReflectRay(); });
    rn::Engine::Get().Reset();
}
BENCHMARK(BM_ReflectRayEndingInOpenSpace)->Arg(0)->Arg(3)->Arg(8);

// A whole engine frame while the ninja aims: physics, the ninja's step with its route, the
// ground probe.
void BM_AimingFrame(benchmark::State& state) {
    AimingNinja(3);
    PlayerController& ninja = *PlayerController::instance;
    MeasureAiming(state, ninja, [] { rn::Engine::Get().Tick(kFrame); });
    rn::Engine::Get().Reset();
}
BENCHMARK(BM_AimingFrame);

}  // namespace

BENCHMARK_MAIN();
