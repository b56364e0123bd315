#pragma once

#include <memory>
#include <vector>

namespace rn {
class Texture;
}

// Which face of the `Face` asset a character wears.
namespace FaceIndex {
constexpr int NinjaInLevel = 0;
constexpr int NinjaWon = 1;
constexpr int NinjaLost = 2;
constexpr int NinjaInMenu = 3;
constexpr int GuardAlive = 4;
constexpr int GuardDefeated = 5;  // also every broken body
constexpr int Count = 6;
}  // namespace FaceIndex

// The face textures, indexed as FaceIndex says.
struct Face {
    std::vector<std::shared_ptr<rn::Texture>> texture;
};

// The six faces, painted by code once. They are drawn on white, so the face material's own colour
// gives the skin tone and the ninja and the guards can share them.
const Face& FaceTextures();
