#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/core/Application.h"
#include "game/frame/GameClock.h"
#include "game/save/SaveObject.h"

namespace rn {

// Where a run of the game starts from.
struct GameStart {
    std::filesystem::path dataFolder;                         // saves and logs
    std::optional<std::filesystem::path> levelFile;           // played instead of the menu
    std::optional<SaveObject> saveRecord;                     // stored before the game loads it
    std::optional<std::uint32_t> seed;                        // of rn::Random
    std::optional<LocalMoment> clock = std::nullopt;          // the device's calendar, standing still
    bool grantRewards = false;                                // the advertisement broker grants every reward
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;  // as the game takes it
    bool mobileBrowser = false;
    bool training = false;  // the training, started as the menu starts it
};

// Everything before the first frame, the same for the program and for scenario tests: the platform,
// the shared flags as at program start, the seed, the settings store, the save record, the level file, the
// scenes; the loading scene is built at the end of the first frame.
void StartGame(const GameStart& start);

}  // namespace rn
