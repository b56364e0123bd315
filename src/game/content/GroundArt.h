#pragma once

#include <memory>

#include <glm/glm.hpp>

namespace rn {
class Texture;
}

// The field's surfaces painted by code, each one unit across and repeating seamlessly. Stones
// and planks vary a little one from the next, so a long piece never looks like a printed grid.
namespace GroundArt {

struct StoneStyle {
    int across = 2;  // stones per unit along x
    int down = 2;    // rows per unit along y
    bool staggered = true;
    glm::vec4 stone{0.6f};
    glm::vec4 grout{0.4f};
    float variation = 0.12f;  // how much one stone's shade differs from the next
};

struct PlankStyle {
    int planks = 4;  // per unit, lying along x
    glm::vec4 wood{0.6f};
    glm::vec4 gap{0.3f};
    float variation = 0.14f;
    bool nails = true;
};

// Short grass in soft clumps, `light` and `dark` tones of one green.
std::shared_ptr<rn::Texture> Grass(const glm::vec4& light, const glm::vec4& dark);
std::shared_ptr<rn::Texture> Stones(const StoneStyle& style);
std::shared_ptr<rn::Texture> Planks(const PlankStyle& style);
// Leaves or any rough fill: blotches of the two colours.
std::shared_ptr<rn::Texture> Blotches(const glm::vec4& first, const glm::vec4& second, int blotchSize);
// A crate face: a frame of boards round upright planks, with a brace corner to corner.
std::shared_ptr<rn::Texture> Crate(const glm::vec4& wood, const glm::vec4& frame);
// Sea: deep blue with light ripple crests.
std::shared_ptr<rn::Texture> Water(const glm::vec4& deep, const glm::vec4& crest);

}  // namespace GroundArt
