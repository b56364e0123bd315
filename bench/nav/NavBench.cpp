/*
 * Times two costs of the navigation mesh: building it from a generated field, and ticking an
 * engine in which 64 agents walk over it. Both take the field from the same function, which uses
 * no random numbers, so the geometry is the same in each run. The walking benchmark builds the
 * mesh before it creates the agents, and resets the shared engine before and after its work.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"

namespace {

using rn::NavBuildInput;

constexpr float kFieldSide = 40.0f;

// A 40 x 40 floor with 30 boxes of assorted sizes and turns on a jittered 6 x 5 grid.
NavBuildInput FieldWithObstacles() {
    NavBuildInput input;
    // The floor's top lies at y 0, and the boxes below stand on it, reaching from 0 to 2.
    input.AddWalkableBox({0.0f, -0.25f, 0.0f}, {kFieldSide * 0.5f, 0.25f, kFieldSide * 0.5f});
    for (int i = 0; i < 30; ++i) {
        const int column = i % 6, row = i / 6;
        // Box 8, for example, is in column 2 and row 1: x is -15 + 12 + 1.4 = -1.6 and z is -14 +
        // 7 - 0 = -7.
        const glm::vec3 center(-15.0f + column * 6.0f + (i % 3) * 0.7f, 1.0f,
                               -14.0f + row * 7.0f - (i % 4) * 0.5f);
        const glm::vec3 half(0.5f + (i % 4) * 0.4f, 1.0f, 0.4f + (i % 5) * 0.3f);
        const glm::quat turn = glm::angleAxis(glm::radians(i * 23.0f), glm::vec3(0, 1, 0));
        input.AddObstacleBox(center, half, turn);
    }
    return input;
}

void BM_Build40x40FieldWith30Obstacles(benchmark::State& state) {
    const NavBuildInput input = FieldWithObstacles();
    int polygons = 0;
    for (auto _ : state) {
        std::string error;
        auto mesh = rn::NavMesh::Build(input, {}, error);
        // A failed build shows as -1 in the counter and does not stop the benchmark.
        polygons = mesh ? mesh->polygonCount() : -1;
        benchmark::DoNotOptimize(mesh);
    }
    state.counters["polygons"] = polygons;
}
BENCHMARK(BM_Build40x40FieldWith30Obstacles)->Unit(benchmark::kMillisecond);

// One engine frame of 64 agents criss-crossing the field; each turns back when it arrives.
void BM_Frame64AgentsWalking(benchmark::State& state) {
    rn::SetStderrLevel(rn::LogLevel::Error);
    rn::Engine& engine = rn::Engine::Get();
    engine.Reset();
    rn::GameObject* field = rn::GameObject::Create("field");
    auto& surface = field->AddComponent<rn::NavMeshSurface>();
    surface.BuildNavMesh(FieldWithObstacles());
    struct Walker {
        rn::NavMeshAgent* agent;
        glm::vec3 a, b;
    };
    std::vector<Walker> walkers;
    for (int i = 0; i < 64; ++i) {
        const glm::vec3 start(-18.0f + (i % 8) * 5.0f, 0.0f, -18.0f + (i / 8) * 5.0f);
        rn::GameObject* body = rn::GameObject::Create("guard " + std::to_string(i), &field->transform());
        body->transform().SetPosition(start);
        auto& agent = body->AddComponent<rn::NavMeshAgent>();
        // The goal is the start turned a quarter around the centre, so it stays within the field:
        // (-8, -13) leads to (13, -8).
        walkers.push_back({&agent, start, glm::vec3(-start.z, 0.0f, start.x)});
        agent.SetDestination(walkers.back().b);
    }
    // Keeps the first second after the destinations are set out of the timing.
    for (int warmUp = 0; warmUp < 60; ++warmUp) {
        engine.Tick(1.0f / 60.0f);
    }
    int turns = 0;
    for (auto _ : state) {
        for (Walker& w : walkers) {
            // The guards check arrival by straight distance, as here.
            if (glm::distance(w.agent->transform().position(), w.b) < 0.5f) {
                std::swap(w.a, w.b);
                w.agent->SetDestination(w.b);
                ++turns;
            }
        }
        engine.Tick(1.0f / 60.0f);
    }
    state.counters["arrivals"] = turns;
    engine.Reset();
}
// A fixed 10 s of play, so every run sees the same crowding.
BENCHMARK(BM_Frame64AgentsWalking)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
