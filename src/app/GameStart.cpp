#include "game/replay/GameStart.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/NullRenderer.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputPointers.h"
#include "game/content/LevelFileOverride.h"
#include "game/replay/GameFlags.h"
#include "game/save/SaveManager.h"
#include "game/scenes/GameScenes.h"

namespace {

rn::EventSystem& InterfaceEvents() {
    static rn::InputPointers pointers;
    static rn::EventSystem events;
    events.SetPointerSource(&pointers);
    return events;
}

}  // namespace

void AddGameSystems(rn::AudioOutput audio) {
    rn::Engine& engine = rn::Engine::Get();
    engine.AddSystem(rn::InputSystem::Get());
    engine.AddSystem(InterfaceEvents());
    engine.AddSystem(rn::PhysicsWorld::Get());
    rn::AudioSystem::Get().Start(audio, audio == rn::AudioOutput::Silent ? "headless run" : "");
}

void UseHeadlessScreen(glm::ivec2 size) {
    static std::unique_ptr<rn::NullRenderer> renderer;
    rn::Engine& engine = rn::Engine::Get();
    if (renderer) {
        engine.RemoveSystem(*renderer);
    }
    renderer = std::make_unique<rn::NullRenderer>(size.x, size.y);
    engine.AddSystem(*renderer);
    rn::InputSystem::Get().SetScreenSize(size.x, size.y);
}

void StartGame(const GameStart& start) {
    ResetGameFlagsToProgramStart();
    if (start.seed) {
        rn::Random::InitState(*start.seed);
    }
    rn::SettingsStore::OpenCurrent(start.dataFolder);
    if (start.saveRecord) {
        SaveManager::Save(*start.saveRecord);
    }
    SetLevelFileOverride(start.levelFile);
    RegisterGameScenes();
    rn::SceneManager::LoadScene("LoadingScene");
}
