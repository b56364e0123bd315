#pragma once

#include <cstddef>

namespace rn {

// Hands Bullet's small blocks (tree nodes, shapes, collision objects, contact manifolds) out of free lists
// that keep them for reuse. Bullet's broadphase moves the proxies of things that stop and start again between
// its trees, and each move takes a new tree node from the C heap: with the free lists a steady game frame
// takes nothing from it. Blocks Bullet made before this are still freed the way Bullet frees them, so it may
// be installed at any time; calling it again changes nothing.
void UseRecyclingBulletMemory();

// What the free lists hold: for benchmarks and tests.
struct BulletMemoryUse {
    std::size_t slabs = 0;       // C allocations the free lists were cut from
    std::size_t freeBlocks = 0;  // blocks waiting for reuse
};
BulletMemoryUse CurrentBulletMemoryUse();

}  // namespace rn
