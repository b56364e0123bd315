#include "game/scenes/LevelCheck.h"

#include "engine/core/World.h"
#include "game/level/LevelCatalogue.h"
#include "game/level/LevelParser.h"
#include "game/scenes/LevelWarnings.h"
#include "game/content/SoundsContainer.h"
#include "game/scenes/FieldLoad.h"

namespace {

// A level that loads may still be odd to play; a warning names its JSON path first, or nothing
// when it is about the whole level.
void PrintWarnings(const std::filesystem::path& file, std::ostream& out) {
    const LevelLoad load = LoadLevelFile(file);
    if (!load.level) {
        return;
    }
    const std::string name = file.filename().string();
    for (const std::string& warning : LevelWarnings(*load.level)) {
        const std::size_t colon = warning.find(": ");
        if (warning.starts_with('/') && colon != std::string::npos) {
            out << name << ": " << warning.substr(0, colon) << ": warning: " << warning.substr(colon + 2)
                << '\n';
        } else {
            out << name << ": warning: " << warning << '\n';
        }
    }
}

bool CheckOne(const std::filesystem::path& file, std::ostream& out) {
    const FieldLoad load = LoadField(file);
    if (load.field) {
        rn::World::Get().DestroyImmediate(*load.field);
        out << file.filename().string() << ": ok (" << load.stages.Summary() << ")\n";
        PrintWarnings(file, out);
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
    // Made once for the whole run; made here, it would count toward the first level's build.
    SoundsContainer::Shared();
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
