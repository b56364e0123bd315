/*
 * Finds the level files that benchmarks play and sizes each by the number of things it puts on the
 * field. Shipped and training levels come from the content folder, the stress and guard fields
 * from the folder RN_BENCH_FIELDS names. All go through one loading helper, which throws on a file
 * that gives no level.
 */
#include "BenchLevels.h"

#include <algorithm>
#include <stdexcept>

#include "game/content/ContentFolder.h"
#include "game/level/LevelCatalogue.h"
#include "game/level/LevelParser.h"

namespace rn::bench {
namespace {

int Things(const LevelData& level) {
    std::size_t things = level.ground.size() + level.walls.size() + level.obstacles.size() +
                         level.terminators.size() + level.guards.size() + level.props.size() +
                         level.searchlights.size() + level.traps.size() + level.treasure.size() +
                         level.lanterns.size() + level.spotEmitters.size();
    for (const GeneratorSetup& generator : level.generators) {
        things += std::count_if(generator.grey.begin(), generator.grey.end(),
                                [&generator](float grey) { return grey < generator.threshold; });
    }
    return static_cast<int>(things);
}

BenchLevel Described(const std::filesystem::path& file) {
    const LevelLoad load = LoadLevelFile(file);
    if (!load.level) {
        throw std::invalid_argument(load.errors.empty() ? file.string() : load.errors.front());
    }
    return {file.filename().string(), file, Things(*load.level)};
}

// Throws on an empty list, which lets TypicalShippedLevel index the result unchecked. The stable
// sort keeps levels with equal counts in catalogue order.
std::vector<BenchLevel> ByThings() {
    std::vector<BenchLevel> levels = ShippedLevels();
    if (levels.empty()) {
        throw std::runtime_error("no shipped levels in " + (ContentFolder() / "levels").string());
    }
    std::stable_sort(levels.begin(), levels.end(),
                     [](const BenchLevel& a, const BenchLevel& b) { return a.things < b.things; });
    return levels;
}

}  // namespace

std::vector<BenchLevel> ShippedLevels() {
    std::vector<BenchLevel> levels;
    for (const std::filesystem::path& file : LevelCatalogue::Scan(ContentFolder() / "levels").levels) {
        levels.push_back(Described(file));
    }
    return levels;
}

BenchLevel StressField() {
    BenchLevel stress = Described(std::filesystem::path(RN_BENCH_FIELDS) / "stress.json");
    stress.name = "stress";
    return stress;
}

std::vector<BenchLevel> GuardFields() {
    std::vector<BenchLevel> fields;
    for (const char* name : {"w1", "guards-16", "guards-32", "guards-64", "guards-128"}) {
        // These names, without the extension, are the case names the budget table looks for.
        BenchLevel field = Described(std::filesystem::path(RN_BENCH_FIELDS) / (std::string(name) + ".json"));
        field.name = name;
        fields.push_back(field);
    }
    return fields;
}

BenchLevel TrainingField() {
    const LevelCatalogue catalogue = LevelCatalogue::Scan(ContentFolder() / "levels");
    if (catalogue.training.empty()) {
        throw std::runtime_error("no training field in " + (ContentFolder() / "levels").string());
    }
    return Described(catalogue.training);
}

BenchLevel TypicalShippedLevel() {
    const std::vector<BenchLevel> levels = ByThings();
    // With an even count this takes the upper of the two middle levels: index 15 of 30, index 2 of
    // 5.
    return levels[levels.size() / 2];
}

}  // namespace rn::bench
