/*
 * Measures physics on a generated field of 300 static colliders: ray casts into it, fixed steps
 * with a hundred moving trigger bodies, and the C allocations made by both. Each benchmark seeds
 * its own generator and builds its scene in the shared engine, which is reset before the field is
 * built and again at the end. MovingField adds the moving bodies and runs the scene in before
 * timing starts. The allocation counter is switched on only around the measured calls, and its
 * running total is read before and after.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "MallocCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

constexpr float kHalfField = 20.0f;
constexpr float kStep = 0.02f;

// Each call advances the generator, so adding or moving one changes the values drawn after it, and
// with them the rest of the scene.
float Uniform(std::mt19937& random, float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
}

rn::GameObject* Place(const char* name, const glm::vec3& position, int layer) {
    rn::GameObject* object = rn::GameObject::Create(name);
    object->transform().SetPosition(position);
    object->SetLayer(layer);
    return object;
}

// 300 static colliders on a 40 x 40 field: the ground, 150 turned boxes (walls and crates),
// 100 balls of which a third are trigger zones, and 49 upright capsules.
void BuildField(std::mt19937& random) {
    rn::SetStderrLevel(rn::LogLevel::Error);
    // The benchmarks share one engine, so the scene starts from a reset and the physics world is
    // added afresh.
    rn::Engine::Get().Reset();
    rn::Engine::Get().AddSystem(rn::PhysicsWorld::Get());
    // One unit thick and centred at -0.5, so the ground's top is at y 0.
    Place("ground", {0, -0.5f, 0}, 8)
        ->AddComponent<rn::BoxCollider>()
        .SetSize({2 * kHalfField, 1, 2 * kHalfField});
    auto spot = [&](float height) {
        return glm::vec3(Uniform(random, -kHalfField, kHalfField), height,
                         Uniform(random, -kHalfField, kHalfField));
    };
    for (int i = 0; i < 150; ++i) {
        rn::GameObject* box = Place("box", spot(1.0f), 9 + i % 2);
        box->transform().SetEulerAngles({0, Uniform(random, 0, 360), 0});
        box->AddComponent<rn::BoxCollider>().SetSize(
            {Uniform(random, 0.5f, 4.0f), Uniform(random, 0.5f, 2.0f), Uniform(random, 0.3f, 1.5f)});
    }
    for (int i = 0; i < 100; ++i) {
        auto& ball = Place("ball", spot(0.5f), 11 + i % 3)->AddComponent<rn::SphereCollider>();
        ball.SetRadius(Uniform(random, 0.3f, 1.5f));
        // The layer above follows i % 3 too, so the 34 triggers are all on layer 11, and the solid
        // balls on 12 and 13.
        ball.SetTrigger(i % 3 == 0);
    }
    for (int i = 0; i < 49; ++i) {
        auto& capsule = Place("capsule", spot(1.0f), 13)->AddComponent<rn::CapsuleCollider>();
        capsule.SetRadius(0.4f);
        capsule.SetHeight(2.0f);
    }
}

// Rays from about waist height in any direction, level or a little up or down, 20 units long.
void BM_RaycastIn300Colliders(benchmark::State& state) {
    std::mt19937 random(7);
    BuildField(random);
    std::vector<rn::Ray> rays;
    // The rays are drawn beforehand, so the timed loop holds no random number work.
    for (int i = 0; i < 1024; ++i) {
        const float heading = Uniform(random, 0, 6.2831853f);
        rays.emplace_back(glm::vec3(Uniform(random, -kHalfField, kHalfField), Uniform(random, 0.3f, 1.8f),
                                    Uniform(random, -kHalfField, kHalfField)),
                          glm::vec3(std::cos(heading), Uniform(random, -0.2f, 0.2f), std::sin(heading)));
    }
    rn::RaycastHit hit;
    rn::Physics::Raycast(rays[0], hit, 20.0f);  // the first query brings the colliders up to date
    std::size_t next = 0, hits = 0;
    // The total runs on through the whole program, so only the difference from this value belongs
    // to the loop.
    const std::size_t mallocsBefore = rn::bench::CountedMallocs();
    rn::bench::CountMallocs(true);
    for (auto _ : state) {
        hits += rn::Physics::Raycast(rays[next], hit, 20.0f) ? 1 : 0;
        // Starts again at the first ray after the last one, since the library chooses the number
        // of iterations and it may exceed 1024.
        next = (next + 1) % rays.size();
    }
    rn::bench::CountMallocs(false);
    const double casts = static_cast<double>(state.iterations());
    state.counters["hit_share"] = static_cast<double>(hits) / casts;
    state.counters["mallocs_per_cast"] =
        static_cast<double>(rn::bench::CountedMallocs() - mallocsBefore) / casts;
    rn::Engine::Get().Reset();
}
BENCHMARK(BM_RaycastIn300Colliders)->Repetitions(9)->ReportAggregatesOnly(true);

// Shared by the counters of all runners, so it is the sum over the whole scene.
int triggerEvents = 0;

class EventCounter final : public rn::Component {
public:
    void OnTriggerEnter(rn::Collider&) override { ++triggerEvents; }
    void OnTriggerExit(rn::Collider&) override { ++triggerEvents; }
};

// 100 kinematic bodies with trigger balls circling through the field, and some dynamic balls
// dropped onto the ground. Stopping and going, half the runners stand still in turns, as guards
// do between their walks: the broadphase then moves their proxies between its trees.
struct MovingField {
    struct Mover {
        // The transform belongs to its game object. The benchmarks make their last step before
        // they reset the engine.
        rn::Transform* transform;
        glm::vec3 centre;
        float radius, speed, phase;
    };
    // At 0.02 s a step, a turn lasts 0.9 s.
    static constexpr int kTurnSteps = 45;
    std::vector<Mover> movers;
    bool stopAndGo;
    int steps = 0;
    float time = 0.0f;

    MovingField(std::mt19937& random, int droppedBalls, bool stopAndGo = false) : stopAndGo(stopAndGo) {
        BuildField(random);
        for (int i = 0; i < 100; ++i) {
            rn::GameObject* runner = Place("runner", {0, 0.6f, 0}, 15);
            runner->AddComponent<rn::SphereCollider>().SetTrigger(true);
            runner->AddComponent<rn::Rigidbody>().SetKinematic(true);
            runner->AddComponent<EventCounter>();
            movers.push_back({&runner->transform(),
                              {Uniform(random, -15, 15), 0.6f, Uniform(random, -15, 15)},
                              Uniform(random, 1, 4),
                              Uniform(random, 1, 3),
                              Uniform(random, 0, 6.28f)});
        }
        for (int i = 0; i < droppedBalls; ++i) {
            rn::GameObject* ball =
                Place("falling ball", {Uniform(random, -10, 10), 3, Uniform(random, -10, 10)}, 16);
            ball->AddComponent<rn::SphereCollider>();
            ball->AddComponent<rn::Rigidbody>();
        }
        // These 300 steps are 6 s of play.
        for (int i = 0; i < 300; ++i) {
            Step();  // the balls come to rest, the pools and arrays reach their sizes
        }
    }
    void Move() {
        time += kStep;
        // Steps 0 to 44 are turn 0, steps 45 to 89 turn 1, and so on.
        const int turn = steps++ / kTurnSteps;
        for (std::size_t i = 0; i < movers.size(); ++i) {
            const Mover& mover = movers[i];
            // In turn 0 the runners with an odd index stand still, in turn 1 those with an even
            // one. The clock runs on for them, so a runner set going again appears where it would
            // have been by then: at speed 2, about 1.8 units further along its circle.
            if (stopAndGo && (turn + i) % 2 == 1) {
                continue;
            }
            // Speed is measured along the circle, so dividing by the radius gives the angle: speed
            // 2 on a radius of 4 turns half a radian a second.
            const float angle = mover.phase + mover.speed * time / mover.radius;
            mover.transform->SetPosition(mover.centre +
                                         glm::vec3(std::cos(angle), 0, std::sin(angle)) * mover.radius);
        }
    }
    void Step() {
        Move();
        rn::PhysicsWorld::Get().FixedStep(kStep);
    }
};

// One fixed step: sync, simulation, write-back and the trigger diff with its callbacks.
void BM_FixedStepWith100MovingTriggers(benchmark::State& state) {
    std::mt19937 random(11);
    MovingField field(random, 0);
    // Drops the events of the run-in, which the constructor has just made.
    triggerEvents = 0;
    for (auto _ : state) {
        // The moves are part of the time measured here, unlike the allocations below, which are
        // counted for the fixed step alone.
        field.Move();
        rn::PhysicsWorld::Get().FixedStep(kStep);
    }
    state.counters["events_per_step"] =
        static_cast<double>(triggerEvents) / static_cast<double>(state.iterations());
    rn::Engine::Get().Reset();
}
BENCHMARK(BM_FixedStepWith100MovingTriggers)->Repetitions(9)->ReportAggregatesOnly(true);

// Counting is switched on and off within each iteration, so what Move allocates stays out of the
// figure. The run-in has passed before the first reading, so growth during those steps is not
// counted either.
void BM_MallocsPerSteadyStep(benchmark::State& state) {
    std::mt19937 random(13);
    MovingField field(random, static_cast<int>(state.range(0)), state.range(1) != 0);
    std::size_t steps = 0;
    const std::size_t before = rn::bench::CountedMallocs();
    for (auto _ : state) {
        field.Move();
        rn::bench::CountMallocs(true);
        rn::PhysicsWorld::Get().FixedStep(kStep);
        rn::bench::CountMallocs(false);
        ++steps;
    }
    state.counters["mallocs_per_step"] =
        static_cast<double>(rn::bench::CountedMallocs() - before) / static_cast<double>(steps);
    rn::Engine::Get().Reset();
}
// Arguments: dropped balls, stop and go.
BENCHMARK(BM_MallocsPerSteadyStep)->Args({0, 0})->Args({20, 0})->Args({0, 1})->Iterations(20000);

}  // namespace

BENCHMARK_MAIN();
