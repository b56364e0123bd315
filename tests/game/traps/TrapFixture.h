#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "GameFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/camera/AnimationManager.h"
#include "game/enemies/ElectricTrap.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/Terminator.h"
#include "game/enemies/Trap.h"
#include "game/enemies/TreasureObject.h"
#include "game/frame/EventConnections.h"
#include "game/frame/EventSender.h"
#include "game/frame/Ipusher.h"
#include "game/player/Kunai.h"
#include "game/player/PlayerController.h"
#include "game/save/SaveController.h"
#include "game/scenes/FieldTemplate.h"
#include "game/frame/GameLayers.h"
#include "game/scenes/KunaiTemplate.h"
#include "game/scenes/NinjaTemplate.h"

namespace trap_test {

// Trap kinds in the level file's order.

// What the hazards told the rest of the game, in order.
struct Heard {
    int trapped = 0;
    int shakes = 0;
    int powerCuts = 0;
    std::vector<std::pair<bool, std::string>> gameOvers;
    std::vector<SoundTipe> sounds;
    std::vector<int> gems;
    std::vector<bool> enemyInits;
    std::vector<bool> kunaiThrown;

    void Trapped() { ++trapped; }
    void Shake() { ++shakes; }
    void PowerCut() { ++powerCuts; }
    void GameOver(bool win, std::string reason) { gameOvers.emplace_back(win, std::move(reason)); }
    void Sound(SoundTipe sound) { sounds.push_back(sound); }
    void Gems(int count) { gems.push_back(count); }
    void EnemyInit(bool started) { enemyInits.push_back(started); }
    void Kunai(bool inFlight) { kunaiThrown.push_back(inFlight); }

    int Count(SoundTipe sound) const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
    }

    EventConnections Listen() {
        EventConnections hearing;
        hearing.Connect(EventSender::playerIsTrapped, this, &Heard::Trapped);
        hearing.Connect(EventSender::shakeCamera, this, &Heard::Shake);
        hearing.Connect(EventSender::noElectricity, this, &Heard::PowerCut);
        hearing.Connect(EventSender::gameOver, this, &Heard::GameOver);
        hearing.Connect(EventSender::receiveUISound, this, &Heard::Sound);
        hearing.Connect(EventSender::extraCrystal, this, &Heard::Gems);
        hearing.Connect(EventSender::enemyInit, this, &Heard::EnemyInit);
        hearing.Connect(EventSender::kunaiThrown, this, &Heard::Kunai);
        return hearing;
    }
};

// Sets things off the way the ninja and the kunai do, without a ninja's movement.
class StandInPusher : public rn::Component, public Ipusher {};

// A field built from level data as a level file gives it (30 × 30 of ground, its top at height 0),
// the real ninja, guards and kunai, and stand-ins that touch the hazards where a test puts them.
class TrapFixture : public rn::test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        rn::AudioSystem::Get().Start(rn::AudioOutput::Silent, "test");
        rn::Random::InitState(7);
        heard = Heard();
        hearing = heard.Listen();
    }
    void TearDown() override {
        hearing.DisconnectAll();
        GameFixture::TearDown();
        rn::AudioSystem::Get().Shutdown();
    }

    static TrapSetup Setup(TrapKind kind, const glm::vec3& position) {
        TrapSetup setup;
        setup.kind = kind;
        setup.position = position;
        return setup;
    }
    static GuardSetup Guard(const glm::vec3& position) {
        GuardSetup setup;
        setup.position = position;
        return setup;
    }
    static LevelData Level() {
        LevelData level;
        level.ground = {BoxPiece{{0.0f, -0.5f, 0.0f}, {30.0f, 1.0f, 30.0f}, 0.0f, "grass"}};
        return level;
    }
    // Builds the field and runs one frame, so that everything on it has started.
    void MakeField(const LevelData& level) {
        field = rn::Instantiate(FieldTemplate(level));
        RunFrames(1);
    }
    void MakeField(std::vector<TrapSetup> traps, std::vector<GuardSetup> guards = {}) {
        LevelData level = Level();
        level.traps = std::move(traps);
        level.guards = std::move(guards);
        MakeField(level);
    }
    template <class T>
    std::vector<T*> OnField() const {
        return field->GetComponentsInChildren<T>(true);
    }
    std::vector<ElectricTrap*> ElectricTraps(ElectricTrap::ElectricTrapTipe tipe) const {
        std::vector<ElectricTrap*> found;
        for (ElectricTrap* trap : OnField<ElectricTrap>()) {
            if (trap->electricTrapTipe == tipe) {
                found.push_back(trap);
            }
        }
        return found;
    }
    std::vector<ElectricTrap*> Grids() const {
        return ElectricTraps(ElectricTrap::ElectricTrapTipe::TrapPlayer);
    }
    ElectricTrap& Switch() const { return *ElectricTraps(ElectricTrap::ElectricTrapTipe::TrapEnemy).at(0); }

    // The ninja as the game makes it, standing and aiming along +z once it has seen the ground: three
    // moves, no ricochet, a route of kDashLength.
    static constexpr float kDashSpeed = 7.0f;
    static constexpr float kDashLength = 10.0f;
    static PlayerController& Ninja(const glm::vec3& feet) {
        SaveObject& record = SaveController::saveObject;
        record.jumps = 3;
        record.speed = kDashSpeed;
        record.maxLength = kDashLength;
        record.maxReflections = 0;
        rn::GameObject* ninja = rn::Instantiate(NinjaTemplate(), feet + glm::vec3(0.0f, 0.05f, 0.0f),
                                                glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        RunFrames(10);
        return *ninja->GetComponent<PlayerController>();
    }
    // Starts the aimed dash and runs it until the ninja stops (two seconds at most).
    static void Dash(PlayerController& ninja) {
        ninja.StartMove();
        for (int frame = 0; frame < 120 && ninja.isMoving; ++frame) {
            RunFrames(1);
        }
    }

    // A kinematic body with a trigger capsule the ninja's size: tagged "Player", with an Ipusher and
    // an AnimationManager, it passes for the ninja; tagged "enemy", for a guard's body.
    enum class Stand { Ninja, Guard };
    static rn::GameObject& StandIn(Stand kind, const glm::vec3& feet) {
        const bool ninja = kind == Stand::Ninja;
        rn::GameObject* body = rn::GameObject::Create(ninja ? "StandInNinja" : "StandInGuard");
        body->SetTag(ninja ? Tag::Player : Tag::Enemy);
        body->transform().SetPosition(feet);
        body->AddComponent<rn::Rigidbody>().SetKinematic(true);
        auto& capsule = body->AddComponent<rn::CapsuleCollider>();
        capsule.SetRadius(0.35f);
        capsule.SetHeight(1.6f);
        capsule.SetCenter({0.0f, 0.8f, 0.0f});
        capsule.SetTrigger(true);
        if (ninja) {
            body->AddComponent<StandInPusher>();
            body->AddComponent<AnimationManager>();
        }
        return *body;
    }
    static rn::GameObject& StandInNinja(const glm::vec3& feet) { return StandIn(Stand::Ninja, feet); }
    static rn::GameObject& StandInGuard(const glm::vec3& feet) { return StandIn(Stand::Guard, feet); }
    // Moves a stand-in and lets physics see it there.
    static void MoveTo(rn::GameObject& body, const glm::vec3& feet) {
        body.transform().SetPosition(feet);
        RunFrames(3);
    }

    // Throws a kunai from `from` at `target` and runs until its flight is over (two seconds at most).
    void ThrowKunai(const glm::vec3& from, const glm::vec3& target) {
        rn::GameObject* kunai = rn::Instantiate(KunaiTemplate(), from, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        kunai->GetComponent<Kunai>()->MoveKunai(target);
        for (int frame = 0; frame < 120 && heard.kunaiThrown.empty(); ++frame) {
            RunFrames(1);
        }
    }

    // The scene's objects of this name that are not on their way out.
    static std::vector<rn::GameObject*> Named(const std::string& name) {
        std::vector<rn::GameObject*> found;
        for (const auto& object : rn::SceneManager::GetActiveScene().objects()) {
            if (object->name() == name && !object->IsBeingDestroyed()) {
                found.push_back(object.get());
            }
        }
        return found;
    }

    static void RunFor(float seconds) { RunFrames(static_cast<int>(std::lround(seconds * 60.0f))); }
    static glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.z}; }

    Heard heard;
    rn::GameObject* field = nullptr;
    EventConnections hearing;
};

}  // namespace trap_test
