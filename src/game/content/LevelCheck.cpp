#include "game/content/LevelCheck.h"

#include <chrono>
#include <iomanip>

#include "game/content/LevelCatalogue.h"
#include "game/content/LevelParser.h"

namespace {

bool CheckOne(const std::filesystem::path& file, std::ostream& out) {
    const auto started = std::chrono::steady_clock::now();
    const LevelLoad load = LoadLevelFile(file);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    if (load.level) {
        out << file.filename().string() << ": ok (read and validate " << std::fixed << std::setprecision(2)
            << ms << " ms)\n";
        return true;
    }
    for (const std::string& error : load.errors) {
        out << error << '\n';
    }
    return false;
}

}  // namespace

bool CheckLevels(const std::filesystem::path& levelsFolder, std::ostream& out) {
    const LevelCatalogue catalogue = LevelCatalogue::Scan(levelsFolder);
    if (catalogue.levels.empty()) {
        out << levelsFolder.string() << ": no level files (NN.json) found\n";
        return false;
    }
    bool allGood = true;
    for (const auto& file : catalogue.levels) {
        allGood = CheckOne(file, out) && allGood;
    }
    if (catalogue.training.empty()) {
        out << levelsFolder.string() << ": training.json is missing\n";
        allGood = false;
    } else {
        allGood = CheckOne(catalogue.training, out) && allGood;
    }
    return allGood;
}
