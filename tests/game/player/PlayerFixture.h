#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/VirtualDevices.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/enemies/EnemyController.h"
#include "game/frame/EventConnections.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"
#include "game/frame/InputManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerInstaller.h"
#include "game/save/SaveController.h"
#include "game/frame/GameLayers.h"
#include "game/scenes/GuardTemplate.h"
#include "game/scenes/NinjaTemplate.h"
#include "game/scenes/PointerTemplate.h"

namespace player_test {

// What the player's components told the rest of the game, in order.
struct Heard {
    // An entry without text stands for a warning being cleared.
    std::vector<std::optional<std::string>> warnings;
    std::vector<SoundTipe> sounds;
    std::vector<glm::ivec2> jumps;      // moves left, moves at start
    std::vector<glm::ivec2> hitPoints;  // last route point index, reflections allowed
    std::vector<bool> groundLoss;
    std::vector<bool> kunaiThrown;
    std::vector<bool> smokeBombs;
    std::vector<bool> steps;
    std::vector<AdRewardTipe> ads;
    std::vector<bool> enemyInits;
    int installs = 0;
    int reInstalls = 0;
    int attackAnims = 0;

    void Warning(std::optional<std::string> text) { warnings.push_back(std::move(text)); }
    void Sound(SoundTipe sound) { sounds.push_back(sound); }
    void Jump(int left, int max) { jumps.emplace_back(left, max); }
    void HitPoint(int last, int allowed) { hitPoints.emplace_back(last, allowed); }
    void GroundLoss(bool onSurface) { groundLoss.push_back(onSurface); }
    void Kunai(bool inFlight) { kunaiThrown.push_back(inFlight); }
    void SmokeBomb(bool active) { smokeBombs.push_back(active); }
    void Step(bool playing) { steps.push_back(playing); }
    void Ad(AdRewardTipe kind) { ads.push_back(kind); }
    void EnemyInit(bool registered) { enemyInits.push_back(registered); }
    void Installed() { ++installs; }
    void ReInstalled() { ++reInstalls; }
    void AttackAnim() { ++attackAnims; }

    int Count(SoundTipe sound) const {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
    }

    EventConnections Listen() {
        EventConnections hearing;
        hearing.Connect(EventSender::showWarningMassage, this, &Heard::Warning);
        hearing.Connect(EventSender::receiveUISound, this, &Heard::Sound);
        hearing.Connect(EventSender::receiveJump, this, &Heard::Jump);
        hearing.Connect(EventSender::receiveHitPoint, this, &Heard::HitPoint);
        hearing.Connect(EventSender::receiveGroundLoss, this, &Heard::GroundLoss);
        hearing.Connect(EventSender::kunaiThrown, this, &Heard::Kunai);
        hearing.Connect(EventSender::smokeBombInstalled, this, &Heard::SmokeBomb);
        hearing.Connect(EventSender::receiveStepSound, this, &Heard::Step);
        hearing.Connect(EventSender::showAd, this, &Heard::Ad);
        hearing.Connect(EventSender::enemyInit, this, &Heard::EnemyInit);
        hearing.Connect(EventSender::playerInstalled, this, &Heard::Installed);
        hearing.Connect(EventSender::reInstantiatePlayer, this, &Heard::ReInstalled);
        hearing.Connect(EventSender::receiveAttackAnim, this, &Heard::AttackAnim);
        return hearing;
    }
};

// A small field seen from above and behind, the game's input actions, and helpers to build walls,
// guards and the ninja and to drive the pointer and "Action".
class PlayerFixture : public rn::test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        rn::Screen::width = 1280;
        rn::Screen::height = 720;
        rn::GameObject::Create("InputManager")->AddComponent<InputManager>();
        rn::GameObject* cameraObject = rn::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform().SetPosition({0.0f, 18.0f, -12.0f});
        cameraObject->transform().LookAt(glm::vec3(0.0f));
        camera = &cameraObject->AddComponent<rn::Camera>();
        heard = Heard{};
        hearing = heard.Listen();
    }
    void TearDown() override {
        hearing.DisconnectAll();
        GameFixture::TearDown();
        InputManager::GameControls.reset();
    }

    // For tables of cases: each case after the first starts from a fresh world.
    void StartOver() {
        // Both calls are virtual, so a derived fixture's own setup is repeated too. Pointers and
        // references to objects of the old world are no longer valid afterwards.
        TearDown();
        SetUp();
    }

    // A reference to the shared save object, so assignments through it change what components made
    // later will read.
    static SaveObject& record() { return SaveController::saveObject; }

    static rn::GameObject* Box(const char* name, int layer, const glm::vec3& position, const glm::vec3& size,
                               float yaw = 0.0f) {
        rn::GameObject* object = rn::GameObject::Create(name);
        object->SetLayer(layer);
        object->transform().SetPosition(position);
        object->transform().SetEulerAngles({0.0f, yaw, 0.0f});
        // The size goes to the collider and the transform is not scaled; position is the middle of
        // the box.
        object->AddComponent<rn::BoxCollider>().SetSize(size);
        return object;
    }
    // Ground whose top is at height 0.
    static rn::GameObject* Ground(const glm::vec3& center, const glm::vec2& size) {
        // The box is 1 thick, so its centre goes 0.5 below the given height; size.y is the extent
        // along z.
        rn::GameObject* ground =
            Box("Ground", Layer::Ground, center - glm::vec3(0.0f, 0.5f, 0.0f), {size.x, 1.0f, size.y});
        ground->SetTag(Tag::Ground);
        return ground;
    }
    // Unlike Ground, center here is the true middle of the box: a wall 1.5 high that stands on the
    // ground needs y = 0.75.
    static rn::GameObject* Wall(const glm::vec3& center, const glm::vec3& size, float yaw = 0.0f) {
        return Box("Wall", Layer::Reflect, center, size, yaw);
    }
    // Walls 1.5 high around a square of the given half size, centred on the origin.
    static void Room(float half) {
        // The walls are 0.5 thick and shifted out by half of that, so the inner faces lie exactly
        // at half. With 6 they fill 6 to 6.5, and these two are 13 long to close the corners.
        Wall({0.0f, 0.75f, half + 0.25f}, {2 * half + 1.0f, 1.5f, 0.5f});
        Wall({0.0f, 0.75f, -half - 0.25f}, {2 * half + 1.0f, 1.5f, 0.5f});
        Wall({half + 0.25f, 0.75f, 0.0f}, {0.5f, 1.5f, 2 * half});
        Wall({-half - 0.25f, 0.75f, 0.0f}, {0.5f, 1.5f, 2 * half});
    }
    // A square field of the given half size walled in, the ground running under the walls.
    static rn::GameObject* Arena(float half) {
        Room(half);
        // The extra 1 carries the ground to the outer faces of the walls, for example to 6.5 when
        // half is 6.
        return Ground(glm::vec3(0.0f), glm::vec2(2 * half + 1.0f));
    }
    // A guard as the levels have it, sight volume and all, slow to raise the alarm so that it never
    // ends a test. Melee knocks it apart and removes it, so it is handed out as a checked handle.
    static rn::Ref<EnemyController> Guard(const glm::vec3& feet, const char* name = "Guard") {
        GuardSetup setup;
        setup.position = feet;
        setup.fillSpeed = 0.05f;
        rn::World::Get().BeginBatch();
        rn::GameObject* guard = MakeGuard(setup);
        guard->SetName(name);
        rn::World::Get().EndBatch();
        return guard->GetComponentInChildren<EnemyController>();
    }
    // An empty handle means the guard was removed, which counts as defeated. A false result
    // therefore also proves that the guard still exists.
    static bool Defeated(const rn::Ref<EnemyController>& guard) { return !guard || guard->Defeat; }

    PlayerInstaller& MakeInstaller(const glm::vec3& at) {
        rn::World::Get().BeginBatch();
        rn::GameObject* object = rn::GameObject::Create("PlayerInstaller");
        object->transform().SetPosition(at);
        auto& made = object->AddComponent<PlayerInstaller>();
        // Camera, templates and masks are all assigned before the batch ends, so the installer is
        // complete by then; a test finds its pointer object without running a frame first.
        made.gameCamera = camera;
        made.playerTemplate = NinjaTemplate();
        made.pointerTemplate = PointerTemplate();
        made.groundLayer = Mask::Ground;
        made.trainLayer = Mask::Train;
        made.blockedLayer = Mask::Blocked;
        rn::World::Get().EndBatch();
        return made;
    }

    // A ninja made from its template, turned to `yaw`, after it has landed and seen the ground.
    static PlayerController& StandingNinja(const glm::vec3& feet, float yaw = 0.0f) {
        // Created 0.05 above the ground so that it settles from above; the ten frames let it land
        // and its ground check take effect.
        rn::GameObject* ninja = rn::Instantiate(NinjaTemplate(), feet + glm::vec3(0.0f, 0.05f, 0.0f),
                                                rn::EulerToRotation({0.0f, yaw, 0.0f}));
        RunFrames(10);
        return *ninja->GetComponent<PlayerController>();
    }

    // Drops the depth, which the simulated pointer has no use for.
    glm::vec2 ScreenOf(const glm::vec3& world) const { return glm::vec2(camera->WorldToScreenPoint(world)); }
    void PointAt(const glm::vec3& world) {
        rn::VirtualDevices::MovePointer(ScreenOf(world));
        RunFrames(1);
    }
    // One frame sees the button down and the next sees it released, so the following call counts
    // as a new press.
    static void PressAction() {
        rn::VirtualDevices::PressMouseButton("leftButton");
        RunFrames(1);
        rn::VirtualDevices::ReleaseMouseButton("leftButton");
        RunFrames(1);
    }
    // Counts 60 frames to a second and rounds, so a product just below a whole number does not
    // lose a frame: 1.5 seconds are 90 frames.
    static void RunFor(float seconds) { RunFrames(static_cast<int>(std::lround(seconds * 60.0f))); }
    // Raises the selection event directly, with a default Sprite, so no interface has to be built
    // for it.
    static void Select(AbilityTipe ability) { EventSender::receiveAbility.Raise(ability, Sprite{}); }

    rn::Camera* camera = nullptr;
    Heard heard;
    EventConnections hearing;
};

}  // namespace player_test
