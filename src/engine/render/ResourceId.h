#pragma once

#include <cstdint>

namespace rn {

// A process-wide serial for meshes, textures and materials: GPU caches and batch keys use it
// because, unlike an address, it is never reused.
std::uint64_t NextResourceId();

}  // namespace rn
