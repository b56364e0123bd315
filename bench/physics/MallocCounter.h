#pragma once

#include <cstddef>

namespace rn::bench {

// This binary stands in front of the C allocator, so it sees Bullet's allocations as well as
// operator new's. Counts the calls made while counting is on.
void CountMallocs(bool on);
std::size_t CountedMallocs();

}  // namespace rn::bench
