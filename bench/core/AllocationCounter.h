#pragma once

#include <cstddef>

namespace rn::bench {

// This binary replaces the global allocator to count the heap allocations made while counting is on.
void CountAllocations(bool on);
// Allocations counted so far.
std::size_t CountedAllocations();

}  // namespace rn::bench
