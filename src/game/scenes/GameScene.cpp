#include "game/scenes/GameScene.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Canvas.h"
#include "game/audio/BackgroundSoundTransmitter.h"
#include "game/camera/CameraRotetion.h"
#include "game/camera/CameraShake.h"
#include "game/content/ContentFolder.h"
#include "game/level/LevelCatalogue.h"
#include "game/level/LevelFileOverride.h"
#include "game/level/LevelParser.h"
#include "game/frame/GlobalGameBools.h"
#include "game/hud/CursorLocker.h"
#include "game/hud/UIUpdateManager.h"
#include "game/scenes/GameFieldInstaller.h"
#include "game/menu/ScrollContainer.h"
#include "game/player/PlayerInstaller.h"
#include "game/save/SaveController.h"
#include "game/scenes/AbilityBar.h"
#include "game/scenes/DeviceLayout.h"
#include "game/scenes/GameHud.h"
#include "game/frame/GameLayers.h"
#include "game/scenes/GlobalPointer.h"
#include "game/scenes/NinjaTemplate.h"
#include "game/scenes/PauseScreen.h"
#include "game/scenes/PointerTemplate.h"
#include "game/scenes/RewardPopUpBuilder.h"
#include "game/scenes/ScrollPage.h"
#include "game/scenes/WarningLine.h"

namespace {

// How the player turns and zooms the view.
constexpr float kRigTurnSpeed = 60.0f;         // degrees per second
constexpr float kRigZoomPerWheelNotch = 3.0f;  // degrees of field of view
constexpr float kRigPinchZoomSpeed = 30.0f;    // degrees per second
constexpr float kRigMinFieldOfView = 30.0f;
constexpr float kRigMaxFieldOfView = 75.0f;
// Every field is framed to fit a 4:3 screen; narrower ones, a phone held upright, keep that width.
constexpr float kFramedAspect = 4.0f / 3.0f;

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

// A level file named by its number ("05.json", a copy of level 5 under work) is that level; any
// other name leaves the number to the record.
int OwnNumber(const std::optional<std::filesystem::path>& file) {
    if (!file) {
        return 0;
    }
    const std::string stem = file->stem().string();
    if (stem.empty() || stem.size() > 3 ||
        !std::all_of(stem.begin(), stem.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) {
        return 0;
    }
    return std::stoi(stem);
}

// Turning, zooming and shaking the view. A second camera rides on the main one and draws the
// ninja's layer over the field, so walls and guards never hide the ninja or its aim line.
void AddRigControls(rn::GameObject& rig, rn::Camera& mainCamera) {
    rn::GameObject* overlay = rn::GameObject::Create("Ninja Camera", &mainCamera.transform());
    auto& ninjaCamera = overlay->AddComponent<rn::Camera>();
    ninjaCamera.SetClearFlags(rn::CameraClearFlags::Depth);
    ninjaCamera.SetCullingMask(Bit(Layer::Player));
    ninjaCamera.SetDepth(mainCamera.depth() + 1.0f);
    ninjaCamera.SetKeptAspect(kFramedAspect);

    auto& turning = rig.AddComponent<CameraRotetion>();
    turning.gameCamera_1 = &mainCamera;
    turning.gameCamera_2 = &ninjaCamera;
    turning.rotationSpeed = kRigTurnSpeed;
    turning.zoomSensitivity = kRigZoomPerWheelNotch;
    turning.zoomSpeed = kRigPinchZoomSpeed;
    turning.minFieldOfView = kRigMinFieldOfView;
    turning.maxFieldOfView = kRigMaxFieldOfView;
    rig.AddComponent<CameraShake>().mainCamera = &mainCamera;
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
    auto& camera = cameraObject->AddComponent<rn::Camera>();
    camera.SetKeptAspect(kFramedAspect);
    AddRigControls(*rig, camera);
    return camera;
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

// The mouse stays in the window while a level is played; the locker gives it back with the scene.
void MakeCursorLocker() {
    rn::GameObject* object = rn::GameObject::Create("CursorLocker");
    object->SetActive(false);
    object->AddComponent<CursorLocker>().cursorState = CursorLocker::CursorState::Lock;
    object->SetActive(true);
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
    CreateGlobalPointerManager();
    // The level's ambience, chosen when the field announces its environment.
    rn::GameObject::Create("BackgroundSoundTransmitter")
        ->AddComponent<BackgroundSoundTransmitter>()
        .soundTipe = SoundTipe::Nature;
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
    const GameHud hud = BuildGameHud(&camera, levelCount);
    hud.uiUpdateManager->levelTitle = level.title;
    hud.uiUpdateManager->levelHint = level.hint;
    hud.uiUpdateManager->levelNumber = OwnNumber(LevelFileOverride());
    // The scroll offer's purchases, also when a run starts in a level and skips the menu.
    const std::shared_ptr<const ScrollContainer> scrolls = ShippedScrollContainer();
    CreateScrollUpgradeManager(scrolls);
    rn::Transform& placedHud = hud.uiUpdateManager->canvasUI->transform();
    BuildAbilityBar(placedHud);
    BuildRewardPopUp(placedHud, scrolls);
    rn::Transform& hudRoot = hud.uiUpdateManager->canvasGamePlay->transform();
    BuildDeviceLayout(hudRoot, BuildPauseScreen(*hud.controlButtons, level.hint));
    BuildWarningLine(hudRoot);
    MakeCursorLocker();
}
