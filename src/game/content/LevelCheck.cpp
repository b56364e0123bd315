#include "game/content/LevelCheck.h"

#include "engine/core/World.h"
#include "game/content/LevelCatalogue.h"
#include "game/content/SoundsContainer.h"
#include "game/level/FieldLoad.h"

namespace {

bool CheckOne(const std::filesystem::path& file, std::ostream& out) {
    const FieldLoad load = LoadField(file);
    if (load.field) {
        rn::World::Get().DestroyImmediate(*load.field);
        out << file.filename().string() << ": ok (" << load.stages.Summary() << ")\n";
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
