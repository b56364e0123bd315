#include "game/scenes/GameScene.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/content/ContentFolder.h"
#include "game/content/LevelCatalogue.h"
#include "game/content/LevelParser.h"
#include "game/frame/GlobalGameBools.h"
#include "game/level/GameFieldInstaller.h"
#include "game/player/PlayerInstaller.h"
#include "game/save/SaveController.h"
#include "game/scenes/GameHud.h"
#include "game/scenes/GameLayers.h"
#include "game/scenes/NinjaTemplate.h"
#include "game/scenes/PointerTemplate.h"

namespace {

GameFieldContainer ShippedFields() {
    const LevelCatalogue catalogue = LevelCatalogue::Scan(ContentFolder() / "levels");
    GameFieldContainer container;
    container.gameField = catalogue.levels;
    if (!catalogue.training.empty()) {
        container.trainingLevel.push_back(catalogue.training);
    }
    return container;
}

// Where the camera looks from and where the pointer starts depend on the field about to be built.
LevelData LevelFor(const GameFieldContainer& fields) {
    const std::filesystem::path* file = FieldFileFor(fields, SaveController::saveObject.currentLevel);
    if (!file) {
        return {};
    }
    LevelLoad load = LoadLevelFile(*file);
    return load.level ? std::move(*load.level) : LevelData{};
}

rn::Camera& MakeCameraRig(const CameraSetup& setup) {
    rn::GameObject* rig = rn::GameObject::Create("CameraRig");
    rig->transform().SetPosition(setup.target);
    rig->transform().SetEulerAngles({0.0f, setup.yaw, 0.0f});
    rn::GameObject* cameraObject = rn::GameObject::Create("Main Camera", &rig->transform());
    cameraObject->SetTag("MainCamera");
    const float pitch = glm::radians(setup.pitch);
    cameraObject->transform().SetLocalPosition(
        {0.0f, setup.distance * std::sin(pitch), -setup.distance * std::cos(pitch)});
    cameraObject->transform().LookAt(setup.target);
    return cameraObject->AddComponent<rn::Camera>();
}

void MakePlayerInstaller(rn::Camera& camera, const glm::vec3& pointerStart) {
    rn::GameObject* object = rn::GameObject::Create("PlayerInstaller");
    object->transform().SetPosition(pointerStart);
    auto& installer = object->AddComponent<PlayerInstaller>();
    installer.gameCamera = &camera;
    installer.playerTemplate = NinjaTemplate();
    installer.pointerTemplate = PointerTemplate();
    installer.groundLayer = Mask::Ground;
    installer.trainLayer = Mask::Train;
    installer.blockedLayer = Mask::Blocked;
}

rn::Light& MakeSun() {
    rn::GameObject* sun = rn::GameObject::Create("Sun");
    sun->transform().SetEulerAngles({52.0f, -35.0f, 0.0f});
    auto& light = sun->AddComponent<rn::Light>();
    light.SetType(rn::LightType::Directional);
    light.SetColor({1.0f, 0.96f, 0.88f});
    return light;
}

}  // namespace

void BuildGameScene(rn::Scene&) {
    // The flags' reset must hear the field's levelReady, so it comes first.
    rn::GameObject::Create("GlobalGameBools")->AddComponent<GlobalGameBools>();
    GameFieldContainer fields = ShippedFields();
    const int levelCount = static_cast<int>(fields.gameField.size());
    const LevelData level = LevelFor(fields);
    rn::Camera& camera = MakeCameraRig(level.camera);
    rn::Light& sun = MakeSun();
    auto& installer = rn::GameObject::Create("GameFieldInstaller")->AddComponent<GameFieldInstaller>();
    installer.gameFieldContainer = std::move(fields);
    installer.gameCamera = &camera;
    installer.lightEnvironment = &sun;
    MakePlayerInstaller(camera, level.pointerStart);
    BuildGameHud(&camera, levelCount);
}
