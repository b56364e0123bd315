#pragma once

#include <filesystem>
#include <vector>

// The shipped levels: NN.json files of the levels folder in number order (01.json is level 1),
// and the training field.
struct LevelCatalogue {
    static constexpr const char* kTrainingFile = "training.json";

    std::vector<std::filesystem::path> levels;
    std::filesystem::path training;

    static LevelCatalogue Scan(const std::filesystem::path& levelsFolder);
};
