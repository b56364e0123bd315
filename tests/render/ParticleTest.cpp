/*
 * Checks particle behaviour at two levels. The simulation tests drive a bare simulation by hand
 * with fixed steps, so particle counts and positions follow from plain arithmetic on burst times,
 * rates and lifetimes. The component test instead runs engine frames and watches how activating an
 * object starts and clears its particles. Each simulation has to be told to play before stepping
 * it emits anything.
 */
#include <gmock/gmock.h>

#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSimulation.h"
#include "engine/render/ParticleSystem.h"

namespace rn::test {
namespace {

const glm::mat4 kHere(1.0f);
constexpr float kStep = 1.0f / 60.0f;

// Rounds to the nearest whole number of steps, since the division may land just under one and
// truncation would then lose a step: 0.3 s gives 18 steps, 0.6 s gives 36.
void Simulate(ParticleSimulation& simulation, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) {
        simulation.Step(kStep, kHere);
    }
}

// With the rate at zero the burst at time 0 is the only source, and equal lifetime bounds leave
// nothing to chance, so a test can say exactly how many particles live at a given moment.
ParticleSettings Burst(int count, bool looping) {
    ParticleSettings settings;
    settings.looping = looping;
    settings.duration = 1.0f;
    settings.rateOverTime = 0.0f;
    settings.bursts = {{0.0f, count}};
    settings.startLifetime = {0.5f, 0.5f};
    return settings;
}

TEST(ParticleSimulation, SameSeedGivesTheSameParticlesAndAnotherSeedOthers) {
    ParticleSettings settings = ParticlePresets::Explosion().settings;
    ParticleSimulation first(settings), second(settings);
    // Changed after the first two are built, so 99 reaches the third one alone.
    settings.randomSeed = 99;
    ParticleSimulation other(settings);
    for (ParticleSimulation* simulation : {&first, &second, &other}) {
        simulation->Play();
        Simulate(*simulation, 0.3f);
    }
    // Both are assertions that end the test: the loop indexes the second list by the first one's
    // size, and the last check reads element 0.
    ASSERT_EQ(first.particleCount(), second.particleCount());
    ASSERT_GT(first.particleCount(), 0u);
    for (std::size_t i = 0; i < first.particleCount(); ++i) {
        EXPECT_EQ(first.particles()[i].position, second.particles()[i].position);
        EXPECT_EQ(first.particles()[i].startColor, second.particles()[i].startColor);
    }
    EXPECT_NE(first.particles()[0].position, other.particles()[0].position);
}

TEST(ParticleSimulation, OneShotPlaysForItsCycleAndUntilItsLastParticleIsGone) {
    ParticleSimulation puff(Burst(12, false));
    EXPECT_FALSE(puff.isPlaying());
    puff.Play();
    puff.Step(kStep, kHere);
    EXPECT_EQ(puff.particleCount(), 12u);
    // Now 37 steps in, about 0.62 s: past the 0.5 s lifetime but inside the 1 s cycle. The next 30
    // steps reach about 1.12 s and end the cycle.
    Simulate(puff, 0.6f);
    EXPECT_EQ(puff.particleCount(), 0u);
    EXPECT_TRUE(puff.isPlaying()) << "the one-second cycle is not over";
    Simulate(puff, 0.5f);
    EXPECT_EQ(puff.particleCount(), 0u) << "no second burst";
    EXPECT_FALSE(puff.isPlaying());

    ParticleSettings longLived = Burst(3, false);
    // The opposite case, where the lifetime is longer than the cycle: at 1.5 s the cycle is over
    // but the particles live until 2 s, and at 2.1 s both are done.
    longLived.startLifetime = {2.0f, 2.0f};
    ParticleSimulation smoke(longLived);
    smoke.Play();
    Simulate(smoke, 1.5f);
    EXPECT_TRUE(smoke.isPlaying()) << "its particles outlive the cycle";
    Simulate(smoke, 0.6f);
    EXPECT_FALSE(smoke.isPlaying());
    puff.Play();
    puff.Step(kStep, kHere);
    EXPECT_EQ(puff.particleCount(), 12u) << "playing again starts a new cycle";
}

TEST(ParticleSimulation, LoopingBurstsRepeatEveryCycle) {
    ParticleSettings settings = Burst(5, true);
    // Longer than the 5.5 s this test covers, so no particle dies and the count is the sum of all
    // bursts.
    settings.startLifetime = {10.0f, 10.0f};
    ParticleSimulation sparks(settings);
    sparks.Play();
    // Bursts fall at 0, 1 and 2 s, three times 5. The long step then runs from 2.5 to 5.5 s and
    // adds those at 3, 4 and 5 s.
    Simulate(sparks, 2.5f);
    EXPECT_EQ(sparks.particleCount(), 15u);
    // One long step across several cycles owes every burst in it.
    sparks.Step(3.0f, kHere);
    EXPECT_EQ(sparks.particleCount(), 30u);
}

TEST(ParticleSimulation, RateEmitsEvenlyAndStopLetsParticlesFinish) {
    ParticleSettings settings;
    settings.rateOverTime = 20.0f;
    // Outlives the two simulated seconds, so a falling count after the stop could not be blamed on
    // age.
    settings.startLifetime = {5.0f, 5.0f};
    ParticleSimulation dust(settings);
    dust.Play();
    Simulate(dust, 1.0f);
    // One particle of slack, as the last one may be due right at the end of the second.
    EXPECT_NEAR(static_cast<float>(dust.particleCount()), 20.0f, 1.0f);
    dust.Stop();
    EXPECT_FALSE(dust.isPlaying());
    const std::size_t left = dust.particleCount();
    Simulate(dust, 1.0f);
    EXPECT_EQ(dust.particleCount(), left) << "stopped: no new ones, old ones fly on";
    dust.Stop(true);
    EXPECT_EQ(dust.particleCount(), 0u);
}

TEST(ParticleSimulation, GravityAndDragShapeTheFlight) {
    ParticleSettings settings = Burst(1, false);
    settings.startSpeed = {0.0f, 0.0f};
    settings.gravity = 1.0f;
    settings.startLifetime = {2.0f, 2.0f};
    ParticleSimulation falling(settings);
    falling.Play();
    Simulate(falling, 1.0f);
    ASSERT_EQ(falling.particleCount(), 1u);
    // After 1 s of free fall the speed is g and the drop half of g, about 4.9 units. The tolerance
    // leaves room for error from moving in steps instead of continuously.
    EXPECT_NEAR(falling.particles()[0].velocity.y, -9.81f, 0.2f);
    EXPECT_NEAR(falling.particles()[0].position.y, -0.5f * 9.81f, 0.2f);
    EXPECT_NEAR(falling.SizeOf(falling.particles()[0]), settings.startSize.min, 1e-6f);
    EXPECT_NEAR(falling.ColorOf(falling.particles()[0]).w, 0.5f, 0.01f) << "halfway through its life";
}

TEST(ParticleSimulation, WorldSpaceParticlesAreBornAtTheEmitter) {
    ParticleSimulation puff(ParticlePresets::Puff().settings);
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), glm::vec3(5, 0, 5));
    puff.Play();
    puff.Step(kStep, pose);
    for (const Particle& particle : puff.particles()) {
        // The pose is far from the origin compared with 0.3, so a particle that ignored the
        // emitter's pose would fail here.
        EXPECT_LT(glm::distance(particle.position, glm::vec3(5, 0, 5)), 0.3f);
    }
}

TEST(ParticlePresets, EveryLookEmitsWithinItsLimitAndOneShotsEnd) {
    const struct {
        const char* name;
        std::function<ParticlePreset()> make;
    } presets[] = {
        {"dust", ParticlePresets::Dust},           {"smoke cloud", ParticlePresets::SmokeCloud},
        {"puff", ParticlePresets::Puff},           {"confetti", ParticlePresets::Confetti},
        {"explosion", ParticlePresets::Explosion}, {"electric sparks", ParticlePresets::ElectricSparks},
    };
    for (const auto& preset : presets) {
        ParticleSimulation simulation(preset.make().settings);
        simulation.Play();
        std::size_t most = 0;
        for (int i = 0; i < 600; ++i) {
            simulation.Step(kStep, kHere);
            // The peak is kept along the way because a one-shot's particles may all be gone when
            // the 10 s are over.
            most = std::max(most, simulation.particleCount());
        }
        EXPECT_GT(most, 0u) << preset.name;
        EXPECT_LE(most, static_cast<std::size_t>(simulation.settings().maxParticles)) << preset.name;
        // After 600 steps a looping preset must still play and a one-shot must have ended by
        // itself.
        EXPECT_EQ(simulation.isPlaying(), simulation.settings().looping) << preset.name << " after 10 s";
    }
}

// The component lives on a game object, so unlike the simulation tests it needs the engine world.
class ParticleComponent : public EngineFixture {};

TEST_F(ParticleComponent, ReactivatingTheObjectPlaysAgainAndDeactivatingClears) {
    GameObject* puffObject = GameObject::Create("puff");
    ParticleSystem& puff = puffObject->AddComponent<ParticleSystem>(ParticlePresets::Puff());
    EXPECT_TRUE(puff.isPlaying()) << "plays when enabled";
    RunFrames(1);
    EXPECT_EQ(puff.particleCount(), 16u);
    puffObject->SetActive(false);
    EXPECT_FALSE(puff.isPlaying());
    EXPECT_EQ(puff.particleCount(), 0u);
    puffObject->SetActive(true);
    RunFrames(1);
    // Again 16 and not 32: switching off dropped the old particles and switching on began a fresh
    // burst.
    EXPECT_EQ(puff.particleCount(), 16u);

    GameObject* dustObject = GameObject::Create("dust");
    ParticleSystem& dust = dustObject->AddComponent<ParticleSystem>(ParticlePresets::Dust());
    RunFrames(10);
    EXPECT_FALSE(dust.isPlaying()) << "dust waits for the game to play it";
    dust.Play();
    RunFrames(10);
    EXPECT_GT(dust.particleCount(), 0u);
}

}  // namespace
}  // namespace rn::test
