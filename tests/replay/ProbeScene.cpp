/*
 * Builds a small scene and records what the game's controls read in it, so that input tests need
 * no real level. SetUp resets the engine and the input, registers and loads the scene and runs one
 * frame; from then on the probe's Update stores a reading each time it runs and acts on it. The
 * readings, marks and button clicks live in static members that outlive a scene, which is why
 * SetUp empties them. Screen points become ground points through the main camera, so these helpers
 * need the scene to be loaded.
 */
#include "ProbeScene.h"

#include <glm/gtc/quaternion.hpp>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/EventSender.h"
#include "game/frame/InputManager.h"

namespace rn::test {
namespace {

constexpr float kTurnFactor = 0.15f;

// Meets the ray with the plane y = 0 by solving origin.y + t * direction.y = 0 for t. From a
// height of 12 with direction.y = -0.6 that gives t = 20. A level or rising ray returns nothing,
// which also keeps the division away from zero.
std::optional<glm::vec3> GroundPoint(glm::vec2 screen) {
    const Ray ray = Camera::main()->ScreenPointToRay(screen);
    if (ray.direction.y >= 0.0f) {
        return std::nullopt;
    }
    return ray.GetPoint(-ray.origin.y / ray.direction.y);
}

void BuildProbeScene(Scene&) {
    GameObject::Create("InputManager")->AddComponent<InputManager>();
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition({0.0f, 12.0f, -10.0f});
    camera->transform().LookAt(glm::vec3(0.0f));
    camera->AddComponent<Camera>();
    // ProbeScene::Ninja finds the object by this tag, not by its name.
    GameObject::Create("Ninja")->SetTag("Player");
    GameObject::Create("Probe")->AddComponent<InputProbe>();

    GameObject* canvas = GameObject::Create("Canvas");
    RequireRectTransform(*canvas);
    canvas->AddComponent<Canvas>();
    GameObject* go = GameObject::Create("Go", &canvas->transform());
    RectTransform& layout = RequireRectTransform(*go);
    layout.SetSizeDelta({160.0f, 80.0f});
    layout.SetAnchoredPosition({-500.0f, 250.0f});
    go->AddComponent<Image>();
    go->AddComponent<Button>().onClick().AddListener([] { ++InputProbe::goClicks; });
}

}  // namespace

// The reading is stored before anything acts on it, so a frame is recorded even when the pointer
// misses the ground and neither a mark nor a turn follows.
void InputProbe::Update() {
    auto map = InputManager::GameControls->Playeractionmap();
    ProbeFrame seen;
    seen.frame = Time::frameCount;
    seen.pointer = map.TouchPosition().ReadValue<glm::vec2>();
    seen.action = map.Action().WasPressedThisFrame();
    seen.turning = map.RotatePlayerMouse().IsPressed();
    seen.cameraRight = map.TurnCameraRight().IsPressed();
    seen.zoom = map.ZoomCameraMouse().ReadValue<float>();
    frames.push_back(seen);
    const std::optional<glm::vec3> ground = GroundPoint(seen.pointer);
    if (seen.action && ground) {
        placed.push_back(*ground);
        EventSender::playerInstalled.Raise();
    }
    if (seen.turning && ground) {
        Transform& ninja = ProbeScene::Ninja().transform();
        glm::vec3 way = *ground - ninja.position();
        // Dropping the height difference keeps the turn about the vertical axis.
        way.y = 0.0f;
        // With the pointer on the ninja itself there is no direction to face, and normalizing a
        // zero vector would put NaN into the rotation.
        if (glm::length(way) > 1e-4f) {
            const glm::quat target = glm::quatLookAtLH(glm::normalize(way), glm::vec3(0.0f, 1.0f, 0.0f));
            // Each frame covers 15% of the angle still left: from 90 degrees off, the first frame
            // turns 13.5 and the second 11.475. The result depends on the number of frames, so
            // replays must match it exactly.
            ninja.SetRotation(glm::normalize(glm::slerp(ninja.rotation(), target, kTurnFactor)));
        }
    }
}

void ProbeScene::SetUp() {
    Engine::Get().Reset();
    InputSystem::Get().Reset();
    systems_.InstallHeadless(1280, 720);
    InputSystem::Get().SetScreenSize(1280, 720);
    // Static lists carry over from the test before, so they are emptied before the scene loads.
    // Whatever the single frame below records stays in them, and a test that compares frames
    // clears them again.
    InputProbe::frames.clear();
    InputProbe::placed.clear();
    InputProbe::goClicks = 0;
    SceneManager::AddScene("Probe", BuildProbeScene);
    SceneManager::LoadScene("Probe");
    RunFrames(1);
}

void ProbeScene::TearDown() {
    Engine::Get().Reset();
    InputSystem::Get().Reset();
}

void ProbeScene::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // A fixed step instead of measured time makes a run depend on its frame count alone.
        Engine::Get().Tick(1.0f / 60.0f);
    }
}

glm::vec2 ProbeScene::ScreenOf(glm::vec3 world) {
    return glm::vec2(Camera::main()->WorldToScreenPoint(world));
}

GameObject& ProbeScene::Ninja() {
    return *GameObject::FindWithTag("Player");
}

}  // namespace rn::test
