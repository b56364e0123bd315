#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

namespace rn {

class Texture;

// Pattern textures made by code.
namespace TextureBuilder {

// cellsX by cellsY squares of two colours, `first` at the lower left; sharp (point filtered).
std::shared_ptr<Texture> Checker(int width, int height, int cellsX, int cellsY, const glm::vec4& first,
                                 const glm::vec4& second);

// tilesX by tilesY tiles separated by grout lines of `groutWidth` pixels; `staggered` shifts every
// other row by half a tile, as bricks lie.
std::shared_ptr<Texture> Tiles(int width, int height, int tilesX, int tilesY, const glm::vec4& tile,
                               const glm::vec4& grout, int groutWidth, bool staggered);

// A white disc whose alpha falls smoothly from the centre to the edge; `hardness` 0 fades from the
// centre, 1 gives a hard edge. For particles, glows and blob shadows.
std::shared_ptr<Texture> SoftCircle(int size, float hardness);

}  // namespace TextureBuilder
}  // namespace rn
