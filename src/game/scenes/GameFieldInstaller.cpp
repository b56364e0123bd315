/*
 * Chooses the level file to play, replaces the current field with the one built from it, and
 * announces the outcome through levelReady. Waking starts this for the saved level. Separately,
 * while the component is enabled, an environment event sets the camera's background, the sun and
 * the ambient light.
 */
#include "game/scenes/GameFieldInstaller.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/level/LevelFileOverride.h"
#include "game/content/Skies.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"
#include "game/scenes/FieldLoad.h"
#include "game/save/SaveController.h"

const std::filesystem::path* FieldFileFor(const GameFieldContainer& container, int i) {
    if (const auto& chosen = LevelFileOverride()) {
        return &*chosen;
    }
    if (GlobalGameBools::trainLevel) {
        return container.trainingLevel.empty() ? nullptr : &container.trainingLevel.front();
    }
    // Levels count from 0: with five files, 0 to 4 are valid and 5 gives null. The returned
    // pointer refers into the container and must not outlive it.
    if (i < 0 || i >= static_cast<int>(container.gameField.size())) {
        return nullptr;
    }
    return &container.gameField[i];
}

void GameFieldInstaller::Awake() {
    InstantiataGameField(SaveController::saveObject.currentLevel);
}

void GameFieldInstaller::OnEnable() {
    subscriptions_.Connect(EventSender::receiveEnvironment, this, &GameFieldInstaller::SetUpEnvironmentTipe);
}

void GameFieldInstaller::OnDisable() {
    subscriptions_.DisconnectAll();
}

void GameFieldInstaller::InstantiataGameField(int i) {
    // The old field goes before the new one is loaded, so the two never stand in the world
    // together.
    if (gameField) {
        rn::World::Get().DestroyImmediate(*gameField);
        gameField.Reset();
    }
    const std::filesystem::path* file = FieldFileFor(gameFieldContainer, i);
    if (!file) {
        rn::LogError("no field for level " + std::to_string(i + 1) + ": the game has " +
                     std::to_string(gameFieldContainer.gameField.size()) + " levels");
    } else {
        FieldLoad load = LoadField(*file);
        // The timings are kept for a refused file as well.
        loadStages = load.stages;
        if (load.field) {
            gameField = load.field;
            rn::Log("level " + file->filename().string() + " loaded: " + loadStages.Summary());
        } else {
            for (const std::string& error : load.errors) {
                rn::LogError(error);
            }
            rn::LogError("level " + file->filename().string() + " refused; nothing was built");
        }
    }
    // This is raised even when nothing was built, so a listener must be ready for an empty
    // `gameField`.
    EventSender::levelReady.Raise();
}

void GameFieldInstaller::SetUpEnvironmentTipe(EnvironmentTipe environment) {
    const Sky& sky = SkyFor(environment);
    // The camera and the light are optional; the ambient light is applied without them.
    if (gameCamera) {
        gameCamera->SetBackgroundColor(sky.sun ? backgroundColorDay : backgroundColorNight);
    }
    if (lightEnvironment) {
        lightEnvironment->SetEnabled(sky.sun);
    }
    ApplyAmbient(sky);
}
