#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "game/frame/EnvironmentTipe.h"
#include "game/frame/PropKind.h"
#include "game/frame/TrapKind.h"

// What a level file says, before anything is built. Angles are degrees about the vertical axis;
// positions and sizes are world units. data/levels/FORMAT.md describes every key.

struct BoxPiece {
    glm::vec3 position{0.0f};
    glm::vec3 size{1.0f};
    float rotation = 0.0f;
    std::string look;
};

struct CameraSetup {
    glm::vec3 target{0.0f};
    float distance = 16.0f;
    float pitch = 55.0f;
    float yaw = 0.0f;
};

struct GuardSetup {
    glm::vec3 position{0.0f};
    float rotation = 0.0f;
    int behaviour = 0;  // EmenyTipe order: Idle, Patrol, Alarm
    float patrolDistance = 4.0f;
    float stopDist = 0.3f;
    float runSpeed = 4.5f;
    float moveSpeed = 1.5f;
    float fillSpeed = 1.0f;
    int lesson = -1;  // the training lesson that brings the guard on; none: there from the start
};

struct PropSetup {
    PropKind kind = PropKind::Car;
    glm::vec3 position{0.0f};
    float rotation = 0.0f;
    float noisyDist = 10.0f;
};

struct SearchlightSetup {
    glm::vec3 position{0.0f};
    float rotation = 0.0f;
    int side = 0;  // TurnSide order: Right, Left, LookAt
    float noisyDist = 10.0f;
    float beamLength = 6.0f;
};

struct TrapSetup {
    TrapKind kind = TrapKind::BearTrap;
    glm::vec3 position{0.0f};
    float rotation = 0.0f;
    glm::vec2 size{2.0f, 2.0f};  // grid only
    float detectionRadius = 10.0f;
    float trapDuration = 5.0f;
};

struct PointSetup {
    glm::vec3 position{0.0f};
};

// The training teaches this many lessons, one card each.
inline constexpr int kTrainingLessonCount = 9;

// A training lesson's card, shown beside the point on the field it is about.
struct PromptSpot {
    glm::vec3 position{0.0f};
    int prompt = 0;
};

struct GeneratorSetup {
    int ground = 0;  // index into the ground pieces
    std::string objectLook;
    float threshold = 0.1f;
    glm::vec3 offset{0.0f};
    int width = 0;
    int height = 0;
    std::vector<float> grey;  // width × height values, column i row j at [j * width + i]
};

// A hint is one line under the level's name.
inline constexpr std::size_t kHintMaxLength = 64;

struct LevelData {
    std::string title;
    std::string hint;     // one line on the level's idea, shown at its start and on the pause screen
    EnvironmentTipe environment = EnvironmentTipe::Day;
    float fieldOfView = 60.0f;
    CameraSetup camera;
    glm::vec3 pointerStart{0.0f};
    std::vector<BoxPiece> ground;
    std::vector<BoxPiece> walls;
    std::vector<BoxPiece> obstacles;
    std::vector<BoxPiece> terminators;
    std::vector<GuardSetup> guards;
    std::vector<PropSetup> props;
    std::vector<SearchlightSetup> searchlights;
    std::vector<TrapSetup> traps;
    std::vector<PointSetup> treasure;
    std::vector<PointSetup> lanterns;
    std::vector<PointSetup> spotEmitters;
    std::vector<GeneratorSetup> generators;
    std::vector<BoxPiece> trainingSpots;
    std::vector<PromptSpot> prompts;
};
