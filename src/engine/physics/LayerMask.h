#pragma once

#include <cstdint>

namespace rn {

// Layer masks are plain 32-bit sets: bit n stands for layer n (GameObject::layer(), 0–31).
constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

// The mask bit of one layer; a layer outside 0–31 belongs to no mask.
constexpr std::uint32_t LayerBit(int layer) {
    return layer >= 0 && layer < 32 ? 1u << layer : 0u;
}

}  // namespace rn
