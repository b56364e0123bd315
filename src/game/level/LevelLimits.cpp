/*
 * Checks a filled LevelData against the limits and appends a message for each problem it reports,
 * leaving the level unchanged. The checks do not stop one another, so one pass can report several
 * kinds of problem. Pieces are counted from the lengths of the lists, while generated objects need
 * a walk over the grey cells, because their number depends on each generator's threshold.
 */
#include "game/level/LevelLimits.h"

#include <cstdio>
#include <glm/geometric.hpp>

#include "engine/nav/NavBuildSettings.h"

using namespace level_limits;

namespace {

// %g drops trailing zeros, so 1.0f reads "1" where std::to_string would give "1.000000".
std::string Decimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Path("ground", 2, "size") gives "/ground/2/size".
std::string Path(const char* list, std::size_t index, const char* key) {
    return std::string("/") + list + "/" + std::to_string(index) + "/" + key;
}

void CheckGround(const LevelData& level, std::vector<std::string>& errors) {
    // Taken from default-constructed build settings, so the limit follows the default cell size.
    const float cell = rn::NavBuildSettings{}.cellSize;
    for (std::size_t i = 0; i < level.ground.size(); ++i) {
        const glm::vec3 size = level.ground[i].size;
        if (size.x < cell || size.z < cell) {
            errors.push_back(Path("ground", i, "size") + ": a ground piece must be at least " +
                             Decimal(cell) + " wide and deep, one cell of the navigation mesh");
        }
    }
}

void CheckGuards(const LevelData& level, std::vector<std::string>& errors) {
    const std::size_t count = level.guards.size();
    if (count == 0) {
        errors.push_back("/guards: a level needs at least one guard; with none it could never be won");
        return;
    }
    if (count > static_cast<std::size_t>(kMaxGuards)) {
        errors.push_back("/guards: " + std::to_string(count) + " guards, more than the " +
                         std::to_string(kMaxGuards) + " a level may hold");
        return;  // the spacing check below is quadratic
    }
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = i + 1; j < count; ++j) {
            const glm::vec2 a(level.guards[i].position.x, level.guards[i].position.z);
            // Height is left out, so two guards at the same x and z are too close even on
            // different levels of the field. A distance of exactly the minimum passes.
            const glm::vec2 b(level.guards[j].position.x, level.guards[j].position.z);
            if (glm::distance(a, b) < kMinGuardSpacing) {
                errors.push_back(Path("guards", j, "position") + ": stands within " +
                                 Decimal(kMinGuardSpacing) + " of guard " + std::to_string(i));
                return;  // one is enough to say what is wrong
            }
        }
    }
}

// A generator counts as one piece here, however many copies it places; those have a limit of their
// own.
std::size_t PieceCount(const LevelData& level) {
    return level.ground.size() + level.walls.size() + level.obstacles.size() + level.terminators.size() +
           level.guards.size() + level.props.size() + level.searchlights.size() + level.traps.size() +
           level.treasure.size() + level.lanterns.size() + level.spotEmitters.size() +
           level.generators.size() + level.trainingSpots.size() + level.prompts.size();
}

std::size_t GeneratedObjects(const LevelData& level) {
    std::size_t count = 0;
    for (const GeneratorSetup& generator : level.generators) {
        for (float grey : generator.grey) {
            // The same strict comparison as in LevelGenerator: a cell equal to the threshold gets
            // no copy and is not counted.
            count += grey < generator.threshold ? 1 : 0;
        }
    }
    return count;
}

}  // namespace

void CheckLevelLimits(const LevelData& level, std::vector<std::string>& errors) {
    CheckGround(level, errors);
    CheckGuards(level, errors);
    if (const std::size_t pieces = PieceCount(level); pieces > static_cast<std::size_t>(kMaxPieces)) {
        errors.push_back("/: " + std::to_string(pieces) + " pieces, more than the " +
                         std::to_string(kMaxPieces) + " a level may hold");
    }
    if (const std::size_t placed = GeneratedObjects(level);
        placed > static_cast<std::size_t>(kMaxGeneratedObjects)) {
        errors.push_back("/generators: would place " + std::to_string(placed) + " objects, more than the " +
                         std::to_string(kMaxGeneratedObjects) + " a level may hold");
    }
}
