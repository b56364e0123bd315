#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "GameFixture.h"
#include "LogCapture.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/enemies/EnemyAnimationManager.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/PlayerDetector.h"
#include "game/enemies/WarningSignal.h"
#include "game/frame/EventConnections.h"
#include "game/frame/EventSender.h"
#include "game/scenes/FieldTemplate.h"
#include "game/frame/GameLayers.h"

namespace rn::test {

// What the guards said through the hub during a test.
struct GuardEvents {
    std::vector<std::pair<bool, std::string>> gameOvers;
    std::vector<bool> enemyInits;
    std::vector<bool> detections;
    int shakes = 0;

    void GameOver(bool win, std::string reason) { gameOvers.emplace_back(win, std::move(reason)); }
    void EnemyInit(bool registered) { enemyInits.push_back(registered); }
    void Detected(bool seen) { detections.push_back(seen); }
    void Shake() { ++shakes; }
};

// Guards on a flat field with its navigation mesh, a stand-in ninja to be seen, frames of 1/64 s
// (so meter steps add up exactly) and the sounds on the recording backend.
class GuardFixture : public GameFixture {
protected:
    static constexpr float kTick = 1.0f / 64.0f;
    static constexpr float kStealth = 3.0f;  // the fresh record's stealth distance

    void SetUp() override {
        GameFixture::SetUp();
        AudioSystem::Get().Start(AudioOutput::Silent, "test");
        Random::InitState(11);
        MakeCamera();
        hearing.Connect(EventSender::gameOver, &events, &GuardEvents::GameOver);
        hearing.Connect(EventSender::enemyInit, &events, &GuardEvents::EnemyInit);
        hearing.Connect(EventSender::playerDetected, &events, &GuardEvents::Detected);
        hearing.Connect(EventSender::shakeCamera, &events, &GuardEvents::Shake);
    }
    void TearDown() override {
        hearing.DisconnectAll();
        GameFixture::TearDown();
        AudioSystem::Get().Shutdown();
    }

    // An empty world again, for the next case of a table.
    void StartOver() {
        Engine::Get().Reset();
        events = {};
        MakeCamera();
    }

    // A 30 × 30 field with these guards, run for one frame so every guard has started.
    std::vector<WarningSignal*> MakeField(std::vector<GuardSetup> guards) {
        LevelData level;
        level.ground = {BoxPiece{{0.0f, -0.5f, 0.0f}, {30.0f, 1.0f, 30.0f}, 0.0f, "grass"}};
        level.guards = std::move(guards);
        field = Instantiate(FieldTemplate(level));
        Run(1);
        return field->GetComponentsInChildren<WarningSignal>();
    }
    WarningSignal& MakeGuard(const GuardSetup& setup) { return *MakeField({setup}).at(0); }

    static GuardSetup Standing(glm::vec3 position = {0.0f, 0.0f, 0.0f}, float fillSpeed = 2.0f) {
        GuardSetup setup;
        setup.position = position;
        setup.fillSpeed = fillSpeed;
        return setup;
    }

    // Kinematic, so it stays where it is put; its trigger capsule is tagged "Player" as the ninja's is.
    GameObject& PlaceNinja(glm::vec3 position) {
        ninja = GameObject::Create("Ninja");
        ninja->SetTag(Tag::Player);
        ninja->SetLayer(Layer::Player);
        ninja->transform().SetPosition(position);
        ninja->AddComponent<Rigidbody>().SetKinematic(true);
        auto& capsule = ninja->AddComponent<CapsuleCollider>();
        capsule.SetRadius(0.35f);
        capsule.SetHeight(1.6f);
        capsule.SetCenter({0.0f, 0.8f, 0.0f});
        capsule.SetTrigger(true);
        EventSender::playerInstalled.Raise();
        return *ninja;
    }
    // `distance` ahead of the guard on the level of its feet, so distances to it are exact.
    void PutNinjaFrom(const WarningSignal& guard, float distance) {
        ninja->transform().SetPosition(guard.transform().position() + glm::vec3(0.0f, 0.0f, distance));
    }

    // The meters over the guards' heads turn to it.
    void MakeCamera() {
        camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform().SetPosition({0.0f, 12.0f, -10.0f});
        camera->transform().LookAt({0.0f, 0.0f, 0.0f});
        camera->AddComponent<Camera>();
    }

    static void Run(int frames) { RunFrames(frames, kTick); }
    static void RunFor(float seconds) { Run(static_cast<int>(std::lround(seconds / kTick))); }
    // Frames run until `done` holds (checked after each), or -1 if it does not within `maxFrames`.
    static int RunUntil(const std::function<bool()>& done, int maxFrames = 64 * 20) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            Run(1);
            if (done()) {
                return frame;
            }
        }
        return -1;
    }

    static float Meter(const WarningSignal& guard) { return guard.image->fillAmount(); }
    static bool MeterShown(const WarningSignal& guard) {
        return guard.image->enabled() && guard.rootImage->enabled();
    }
    static EnemyController& Controller(const WarningSignal& guard) { return *guard.enemyController; }
    static float Flat(const glm::vec3& a, const glm::vec3& b) {
        return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
    }

    GuardEvents events;
    GameObject* camera = nullptr;
    GameObject* field = nullptr;
    GameObject* ninja = nullptr;
    EventConnections hearing;
};

}  // namespace rn::test
