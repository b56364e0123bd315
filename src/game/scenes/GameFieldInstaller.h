#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadStages.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/frame/EnvironmentTipe.h"
#include "game/frame/EventConnections.h"
#include "game/level/GameFieldContainer.h"

#include <filesystem>

// The level file built for level i: the --level override, else the training field while
// trainLevel is set, else level i's own file; nullptr when there is none.
const std::filesystem::path* FieldFileFor(const GameFieldContainer& container, int i);

// Builds the current level's field when the game scene starts, and sets the sky and the sun for
// the field's environment.
class GameFieldInstaller : public rn::Component {
public:
    GameFieldContainer gameFieldContainer;
    rn::Ref<rn::Camera> gameCamera;
    glm::vec4 backgroundColorDay{0.56f, 0.78f, 0.96f, 1.0f};
    glm::vec4 backgroundColorNight{0.04f, 0.06f, 0.15f, 1.0f};
    rn::Ref<rn::Light> lightEnvironment;
    rn::Ref<rn::GameObject> gameField;
    // How long the last field took to build, stage by stage.
    rn::LoadStages loadStages;

    // Builds the field of level i (or the training field) and raises levelReady.
    void InstantiataGameField(int i);
    void SetUpEnvironmentTipe(EnvironmentTipe environment);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    EventConnections subscriptions_;
};
