#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>

#include "engine/audio/AudioSystem.h"
#include "game/save/SaveObject.h"

// Where a run of the game starts from.
struct GameStart {
    std::filesystem::path dataFolder;                // saves and logs
    std::optional<std::filesystem::path> levelFile;  // played instead of the menu
    std::optional<SaveObject> saveRecord;            // stored before the game loads it
    std::optional<std::uint32_t> seed;               // of rn::Random
};

// Joins the engine systems a game needs, in their frame order: input, interface events, physics,
// navigation and audio.
void AddGameSystems(rn::AudioOutput audio);

// Headless runs draw nothing but still have a screen of this size for pointers and cameras.
void UseHeadlessScreen(glm::ivec2 size);

// Everything before the first frame, the same for the program and for scenario tests: the shared
// flags as at program start, the seed, the settings store, the save record, the level file, the
// scenes; the loading scene is built at the end of the first frame.
void StartGame(const GameStart& start);
