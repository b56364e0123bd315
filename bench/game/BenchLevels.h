#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace rn::bench {

struct BenchLevel {
    std::string name;  // the file's name, "01.json"; the stress field's is "stress"
    std::filesystem::path file;
    int things = 0;  // everything the file puts on the field
};

// The shipped levels in number order (the training field left out: played once).
std::vector<BenchLevel> ShippedLevels();
// 64 guards, 16 searchlights, 32 props and 8 electric traps on one field, with a walled yard
// where the ninja stands and dashes out of everyone's sight.
BenchLevel StressField();
// One 30x30 field with 24 walls, 4 searchlights and 10 noise props, with 8 patrolling guards
// ("w1"), then 16, 32, 64 and 128 ("guards-N"): how a frame grows with the guards alone.
std::vector<BenchLevel> GuardFields();
// The training field, played before the first level.
BenchLevel TrainingField();

// The shipped level in the middle by the count of things on it.
BenchLevel TypicalShippedLevel();

}  // namespace rn::bench
