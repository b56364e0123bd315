#pragma once

#include <cstdint>

// Physics layers of the game's objects (0–31) and the masks its ray casts use.
namespace Layer {
constexpr int Default = 0;
constexpr int UI = 5;
constexpr int Ground = 8;     // walkable pieces, tagged "ground"
constexpr int Reflect = 9;    // walls the dash ricochets off
constexpr int Obstacle = 10;  // solid pieces that end a dash and forbid placement
constexpr int Blocked = 11;   // guards' sight volumes
constexpr int Train = 12;     // training spots
constexpr int Enemy = 13;     // guards' bodies
constexpr int Kunai = 14;
constexpr int Player = 15;
constexpr int Prop = 16;  // noise triggers of props
constexpr int Beam = 17;  // searchlight beams
constexpr int Trap = 18;  // traps and treasure
}  // namespace Layer

constexpr std::uint32_t Bit(int layer) {
    return 1u << layer;
}

namespace Mask {
constexpr std::uint32_t Ground = Bit(Layer::Ground);
constexpr std::uint32_t Train = Bit(Layer::Train);
constexpr std::uint32_t Reflect = Bit(Layer::Reflect);
// The route ends at the first guard or obstacle.
constexpr std::uint32_t NotReflect = Bit(Layer::Enemy) | Bit(Layer::Obstacle);
// The kunai's aim stops at anything solid, and at traps so they can be set off.
constexpr std::uint32_t Kunai =
    Bit(Layer::Enemy) | Bit(Layer::Obstacle) | Bit(Layer::Reflect) | Bit(Layer::Trap);
// Placement is refused on sight volumes, obstacles and walls.
constexpr std::uint32_t Blocked = Bit(Layer::Blocked) | Bit(Layer::Obstacle) | Bit(Layer::Reflect);
constexpr std::uint32_t Enemy = Bit(Layer::Enemy);
}  // namespace Mask

namespace Tag {
constexpr const char* Player = "Player";
constexpr const char* Enemy = "enemy";
constexpr const char* Ground = "ground";
}  // namespace Tag
