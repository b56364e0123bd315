/*
 * Runs the game inside the benchmark process with a fixed time step, so that its frames can be
 * ticked and timed one by one. Construction resets the shared engine and input, installs windowed
 * or headless systems, starts the game and ticks until the wanted scene is active; destruction
 * resets the shared state again. Because that state is global, games must live one after the
 * other. The ninja is steered by projecting field points to the screen, moving a virtual pointer
 * there and pressing virtual buttons between frames.
 */
#include "BenchGame.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "app/GameStart.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualDevices.h"
#include "engine/render/Window.h"
#include "engine/ui/UiRaycast.h"
#include "game/level/LevelFileOverride.h"
#include "game/level/LevelParser.h"
#include "game/frame/GlobalGameBools.h"
#include "game/player/PlayerController.h"
#include "game/replay/ControlPaths.h"
#include "game/replay/ScreenTargets.h"

namespace rn::bench {
namespace {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;
constexpr int kSweepFrames = 240;
constexpr float kSweepRadius = 3.0f;
constexpr std::size_t kMostSpots = 16;
constexpr float kSpotGrid = 1.0f;  // between candidate spots on a ground piece
constexpr float kFacingDegrees = 2.0f;

// Enough moves that the level never ends for want of them while a benchmark runs.
SaveObject BenchRecord(BenchGame::Sight sight) {
    SaveObject record;
    record.tutorial = false;
    record.jumps = 100000;
    if (sight == BenchGame::Sight::Short) {
        record.stealthDistance = BenchGame::kShortSight;
    }
    return record;
}

// Throws with the first load error when the file gives no level, so callers can rely on having
// one.
LevelData ReadLevel(const std::filesystem::path& file) {
    LevelLoad load = LoadLevelFile(file);
    if (!load.level) {
        throw std::invalid_argument(file.string() +
                                    " cannot be played: " + (load.errors.empty() ? "" : load.errors.front()));
    }
    return std::move(*load.level);
}

// Distance on the ground plane; heights are left out.
float Flat(glm::vec3 a, glm::vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Spots on the ground pieces, those farthest from anything that sees, hears or stops the ninja
// first, after the level's own pointer start.
template <class Items>
void AddPositions(const Items& items, std::vector<glm::vec3>& positions) {
    for (const auto& item : items) {
        positions.push_back(item.position);
    }
}

// Measures clearance to the centres of things, not to their edges. The same level gives the same
// list each time, so a spot number means the same place in every new game. The list is never
// empty, as the pointer start comes first.
std::vector<glm::vec3> FreeSpots(const LevelData& level) {
    std::vector<glm::vec3> things;
    AddPositions(level.guards, things);
    AddPositions(level.searchlights, things);
    AddPositions(level.props, things);
    AddPositions(level.traps, things);
    AddPositions(level.obstacles, things);
    AddPositions(level.walls, things);
    struct Candidate {
        glm::vec3 point;
        float clearance;
    };
    std::vector<Candidate> candidates;
    for (const BoxPiece& ground : level.ground) {
        const float angle = glm::radians(ground.rotation);
        const float top = ground.position.y + 0.5f * ground.size.y;
        // Candidates stay one unit inside the edges: a piece 10 wide gives x from -4 to 4, nine
        // columns, and one narrower than 2 gives none.
        for (float x = -0.5f * ground.size.x + 1.0f; x <= 0.5f * ground.size.x - 1.0f; x += kSpotGrid) {
            for (float z = -0.5f * ground.size.z + 1.0f; z <= 0.5f * ground.size.z - 1.0f; z += kSpotGrid) {
                // Turns the offset within the piece about the vertical axis, as the piece itself
                // is turned: at 90 degrees the offset x = 1, z = 0 becomes x = 0, z = -1.
                const glm::vec3 point =
                    ground.position + glm::vec3(x * std::cos(angle) + z * std::sin(angle), 0.0f,
                                                -x * std::sin(angle) + z * std::cos(angle));
                // On a level with no such things this stays at the maximum, so all candidates tie.
                float clearance = std::numeric_limits<float>::max();
                for (const glm::vec3& thing : things) {
                    clearance = std::min(clearance, Flat(point, thing));
                }
                candidates.push_back({{point.x, top, point.z}, clearance});
            }
        }
    }
    // A stable sort keeps spots of equal clearance in grid order, so the numbering does not depend
    // on how the library sorts.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.clearance > b.clearance; });
    std::vector<glm::vec3> spots{level.pointerStart};
    for (std::size_t i = 0; i < candidates.size() && spots.size() < kMostSpots; ++i) {
        spots.push_back(candidates[i].point);
    }
    return spots;
}

}  // namespace

BenchGame::BenchGame(const std::filesystem::path& levelFile, Window* window, Sight sight)
    : BenchGame(levelFile, BenchRecord(sight), window, "GameScene", sight) {}

BenchGame::BenchGame(const SaveObject& record)
    : BenchGame(std::nullopt, record, nullptr, "MenuScene", Sight::AsShipped) {}

// The level is read in the initializer list, so an unplayable file throws before the engine is
// reset. The resets come before the systems are installed and the game is started, so that nothing
// of an earlier game reaches this one.
BenchGame::BenchGame(const std::optional<std::filesystem::path>& levelFile, const SaveObject& record,
                     Window* window, const std::string& firstScene, Sight sight)
    : level_(levelFile ? ReadLevel(*levelFile) : LevelData{}), sight_(sight) {
    SetStderrLevel(LogLevel::Error);
    Engine::Get().Reset();
    InputSystem::Get().Reset();
    if (window) {
        std::string error;
        if (!systems_.InstallWindowed(*window, error)) {
            throw std::runtime_error("no renderer: " + error);
        }
        // The input system gets the size of the surface in use, in pixels, as the pointer is later
        // placed by screen points.
        InputSystem::Get().SetScreenSize(window->PixelWidth(), window->PixelHeight());
    } else {
        systems_.InstallHeadless(kScreenWidth, kScreenHeight);
        InputSystem::Get().SetScreenSize(kScreenWidth, kScreenHeight);
    }
    AudioSystem::Get().Start(AudioOutput::Silent, "benchmark");
    GameStart start;
    start.dataFolder = data_.path();
    start.levelFile = levelFile;
    start.saveRecord = record;
    // A fixed seed, so that repeated runs start from the same one.
    start.seed = 1u;
    StartGame(start);
    // Gives up after 600 ticks, ten simulated seconds, rather than looping for ever when the scene
    // never comes.
    for (int frame = 0; SceneManager::GetActiveScene().name() != firstScene; ++frame) {
        if (frame == 600) {
            throw std::runtime_error("the game never came to " + firstScene);
        }
        Frame();
    }
    Frames(60);  // the opening view settles
}

// This body runs before the members are destroyed, so the engine is reset while systems_ still
// exists. Clearing the level file override keeps the next game from inheriting it.
BenchGame::~BenchGame() {
    Engine::Get().Reset();
    InputSystem::Get().Reset();
    AudioSystem::Get().Shutdown();
    SetLevelFileOverride(std::nullopt);
}

void BenchGame::Frame() {
    Engine::Get().Tick(kFrameSeconds);
}

void BenchGame::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        Frame();
    }
}

bool BenchGame::LevelGoesOn() {
    return !GlobalGameBools::gameIsOver;
}

// Holds the action for exactly one frame, like a click. The closing check is needed because the
// level can end during the 60 frames of landing, or the ninja may not have come down on a surface.
bool BenchGame::PlaceNinja(std::size_t spot) {
    const std::vector<glm::vec3> spots = FreeSpots(level_);
    if (spot >= spots.size()) {
        return false;
    }
    PointAt(spots[spot]);
    Frames(3);
    Press("Action", true);
    Frame();
    Press("Action", false);
    Frames(60);  // lands
    return PlayerController::instance.Get() && GlobalGameBools::playerOnSurface && LevelGoesOn();
}

// Throws instead of returning null, so call it once PlaceNinja has succeeded.
PlayerController& BenchGame::ninja() const {
    PlayerController* ninja = PlayerController::instance.Get();
    if (!ninja) {
        throw std::logic_error("the ninja is not on the field");
    }
    return *ninja;
}

// Lays 240 points on a circle of radius 3, one every 1.5 degrees. The centre is read once, so the
// circle does not follow a ninja that moves away. Points without a screen position are left out
// too, which makes a turn shorter than 240 frames.
void BenchGame::StartSweepingAim() {
    const glm::vec3 centre = ninja().transform().position();
    sweep_.clear();
    for (int i = 0; i < kSweepFrames; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / kSweepFrames;
        const ScreenTarget target = ProjectWorldPoint(
            {centre.x + kSweepRadius * std::cos(angle), 0.0f, centre.z + kSweepRadius * std::sin(angle)});
        if (target.point && !RaycastTopmost(*target.point)) {  // over the field, not the interface
            sweep_.push_back(*target.point);
        }
    }
    // NextAimPoint indexes the list and takes a remainder by its size, so an empty one must not
    // get past here.
    if (sweep_.empty()) {
        throw std::runtime_error("the ninja's surroundings are off the screen");
    }
    Press("RotatePlayerMouse", true);
}

// Needs StartSweepingAim first. It just moves the pointer; the caller ticks the frame that
// follows.
void BenchGame::NextAimPoint() {
    VirtualDevices::MovePointer(sweep_[sweepIndex_]);
    sweepIndex_ = (sweepIndex_ + 1) % sweep_.size();
}

// Turns for at most 120 frames, two simulated seconds, and then presses the action whichever way
// the ninja faces. The turn control is released a frame before the press, so the two do not
// overlap. The action is released after the last tick, so that release falls to the caller's next
// frame.
void BenchGame::DashToward(glm::vec3 point) {
    PointAt(point);
    Press("RotatePlayerMouse", true);
    const Transform& body = ninja().transform();
    for (int frame = 0; frame < 120; ++frame) {
        Frame();
        glm::vec3 facing = body.forward();
        const glm::vec3 way = point - body.position();
        // Cosine of the angle between facing and way on the ground plane. It grows as the angle
        // shrinks, so being within 2 degrees means being above about 0.9994. The lower bound on
        // the divisor covers a ninja standing on the point itself: the cosine is then 0 and the
        // turn runs to its limit.
        const float cosine = (facing.x * way.x + facing.z * way.z) /
                             std::max(1e-6f, std::hypot(facing.x, facing.z) * std::hypot(way.x, way.z));
        if (cosine > std::cos(glm::radians(kFacingDegrees))) {
            break;
        }
    }
    Press("RotatePlayerMouse", false);
    Frame();
    Press("Action", true);
    Frame();
    Press("Action", false);
}

void BenchGame::PointAt(glm::vec3 world) {
    const ScreenTarget target = ProjectWorldPoint(world);
    if (!target.point) {
        throw std::runtime_error("cannot point at the field: " + target.problem);
    }
    VirtualDevices::MovePointer(*target.point);
}

// Looks up the control for the action at each press and throws with the reason when there is none.
void BenchGame::Press(const char* action, bool down) {
    std::string problem;
    const std::optional<std::string> control = PressableControl(action, problem);
    if (!control) {
        throw std::logic_error(problem);
    }
    SetVirtualButton(*control, down);
}

std::unique_ptr<BenchGame> AimingGame(const std::filesystem::path& levelFile, Window* window, float seconds) {
    const int frames = static_cast<int>(seconds / BenchGame::kFrameSeconds);
    for (const BenchGame::Sight sight : {BenchGame::Sight::AsShipped, BenchGame::Sight::Short}) {
        for (std::size_t spot = 0; spot < kMostSpots; ++spot) {
            // Declared inside the loop, so a failed game is destroyed before the next is built;
            // otherwise the old destructor would reset the engine under the new game. At worst
            // this builds 2 * 16 = 32 games.
            auto game = std::make_unique<BenchGame>(levelFile, window, sight);
            if (!game->PlaceNinja(spot)) {
                continue;
            }
            game->StartSweepingAim();
            for (int frame = 0; frame < frames && game->LevelGoesOn(); ++frame) {
                game->NextAimPoint();
                game->Frame();
            }
            if (game->LevelGoesOn()) {
                return game;
            }
        }
    }
    return nullptr;
}

std::string SightLabel(const BenchGame& game) {
    return game.sight() == BenchGame::Sight::Short ? "guards short-sighted" : "";
}

}  // namespace rn::bench
