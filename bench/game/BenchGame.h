#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "app/EngineSystems.h"
#include "app/RunSetup.h"
#include "game/level/LevelData.h"
#include "game/save/SaveObject.h"

class PlayerController;

namespace rn {
class Window;
}

namespace rn::bench {

// The game as the program starts it, in this process, playing one level file: headless, or
// drawing into a window. Benchmarks tick its frames themselves and drive the ninja through the
// virtual devices, as a player would: place it, turn it after the pointer, dash.
class BenchGame {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    // How far the guards see. Some levels see every spot sooner or later (they are won by acting
    // at once); there a measure of steady frames needs guards that see almost nothing.
    enum class Sight { AsShipped, Short };
    static constexpr float kShortSight = 0.2f;

    // Plays the level file: from the loading scene straight into the game scene.
    explicit BenchGame(const std::filesystem::path& levelFile, Window* window = nullptr,
                       Sight sight = Sight::AsShipped);
    // Starts from this record into the menu, headless.
    explicit BenchGame(const SaveObject& record);
    ~BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    void Frame();
    void Frames(int count);
    // True while the level is on (not won, not lost).
    static bool LevelGoesOn();

    // Drops the ninja on the `spot`-th free spot of the field (the level's pointer start, then
    // spots far from guards and hazards); false when it was not put there.
    bool PlaceNinja(std::size_t spot);
    PlayerController& ninja() const;
    const LevelData& level() const { return level_; }
    Sight sight() const { return sight_; }
    // What the last drawn frame cost; null for a headless game.
    const FrameStats* renderStats() const { return systems_.renderStats(); }

    // Holds the turn control with the pointer going round the ninja, a new point each frame (a
    // whole turn every 4 s, leaving out points over the interface), so each frame aims afresh
    // along a new route.
    void StartSweepingAim();
    void NextAimPoint();
    // Turns the ninja toward a point of the field and presses the action control: a dash when
    // the dash is the selected ability. Returns after the press frame.
    void DashToward(glm::vec3 point);

private:
    BenchGame(const std::optional<std::filesystem::path>& levelFile, const SaveObject& record, Window* window,
              const std::string& firstScene, Sight sight);
    void PointAt(glm::vec3 world);
    void Press(const char* action, bool down);

    ScratchFolder data_;
    EngineSystems systems_;
    LevelData level_;
    Sight sight_;
    std::vector<glm::vec2> sweep_;
    std::size_t sweepIndex_ = 0;
};

// Tries the level's free spots one by one, each in a new game, until the ninja stands, aims and
// the level goes on for `seconds`, first with the guards as shipped, then short-sighted; null when
// none is left. By then every recurring thing (patrol turns, searchlight sweeps) has happened, so
// what follows is the level's steady state.
std::unique_ptr<BenchGame> AimingGame(const std::filesystem::path& levelFile, Window* window = nullptr,
                                      float seconds = 30.0f);

// "guards short-sighted" when the game had to be made so, else empty: for a benchmark's label.
std::string SightLabel(const BenchGame& game);

}  // namespace rn::bench
