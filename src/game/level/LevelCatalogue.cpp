/*
 * Builds the list of levels from a folder: it keeps regular .json files whose stem is all digits,
 * sorts them by number and adds the training file if there is one. A folder that cannot be opened
 * gives no levels instead of an exception.
 */
#include "game/level/LevelCatalogue.h"

#include <algorithm>
#include <cctype>

namespace {

bool IsNumberedLevel(const std::filesystem::path& file) {
    const std::string stem = file.stem().string();
    return file.extension() == ".json" && !stem.empty() &&
           std::all_of(stem.begin(), stem.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

LevelCatalogue LevelCatalogue::Scan(const std::filesystem::path& levelsFolder) {
    LevelCatalogue catalogue;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(levelsFolder, error)) {
        if (entry.is_regular_file() && IsNumberedLevel(entry.path())) {
            catalogue.levels.push_back(entry.path());
        }
    }
    // Numeric order without converting: any count of digits is fine.
    const auto number = [](const std::filesystem::path& file) {
        std::string digits = file.stem().string();
        // Strips leading zeros but keeps the last digit, so "007" becomes "7". For "000" the
        // search finds nothing and the minimum leaves "0".
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
        return digits;
    };
    std::sort(catalogue.levels.begin(), catalogue.levels.end(), [&](const auto& a, const auto& b) {
        const std::string x = number(a), y = number(b);
        // Without leading zeros the longer string is the larger number, so 9 comes before 10.
        return x.size() != y.size() ? x.size() < y.size() : x < y;
    });
    const auto training = levelsFolder / kTrainingFile;
    if (std::filesystem::is_regular_file(training, error)) {
        catalogue.training = training;
    }
    return catalogue;
}
