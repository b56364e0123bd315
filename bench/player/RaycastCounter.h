#pragma once

#include <cstddef>

namespace rn::bench {

// Calls of Physics::Raycast made from the game's code since the program started (the link wraps it).
std::size_t RaycastCount();

}  // namespace rn::bench
