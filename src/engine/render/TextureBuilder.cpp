/*
 * Paints textures pixel by pixel from simple integer or distance formulas. Each builder creates
 * the texture first and then loops over its real size, which may have been raised to 1. Filter or
 * wrap mode is changed only where the default would spoil the picture.
 */
#include "engine/render/TextureBuilder.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace rn::TextureBuilder {

std::shared_ptr<Texture> Checker(int width, int height, int cellsX, int cellsY, const glm::vec4& first,
                                 const glm::vec4& second) {
    auto texture = std::make_shared<Texture>("checker", width, height);
    cellsX = std::max(cellsX, 1);
    cellsY = std::max(cellsY, 1);
    for (int y = 0; y < texture->height(); ++y) {
        for (int x = 0; x < texture->width(); ++x) {
            // Multiplying before dividing spreads cells over sizes that do not divide evenly: 10
            // pixels in 3 cells give 0-3, 4-6 and 7-9.
            const int cx = x * cellsX / texture->width();
            const int cy = y * cellsY / texture->height();
            texture->SetPixel(x, y, (cx + cy) % 2 == 0 ? first : second);
        }
    }
    // Point filtering keeps the borders between cells sharp when magnified.
    texture->SetFilterMode(FilterMode::Point);
    return texture;
}

std::shared_ptr<Texture> Tiles(int width, int height, int tilesX, int tilesY, const glm::vec4& tile,
                               const glm::vec4& grout, int groutWidth, bool staggered) {
    auto texture = std::make_shared<Texture>("tiles", width, height);
    tilesX = std::max(tilesX, 1);
    tilesY = std::max(tilesY, 1);
    const int w = texture->width(), h = texture->height();
    for (int y = 0; y < h; ++y) {
        const int row = y * tilesY / h;
        // Height within the tile: with h = 64 and 4 rows, y = 20 is in row 1, which starts at 16,
        // so rowY is 4.
        const int rowY = y - row * h / tilesY;
        // Odd rows move by half a tile, as in brickwork: w = 64 with 4 tiles shifts by 8, and x =
        // 60 wraps round to 4.
        const int shift = staggered && row % 2 == 1 ? w / tilesX / 2 : 0;
        for (int x = 0; x < w; ++x) {
            const int shifted = (x + shift) % w;
            const int columnX = shifted - (shifted * tilesX / w) * w / tilesX;
            // Grout sits along the bottom and left edge of every tile, so the pattern repeats seamlessly.
            const bool onGrout = rowY < groutWidth || columnX < groutWidth;
            texture->SetPixel(x, y, onGrout ? grout : tile);
        }
    }
    return texture;
}

std::shared_ptr<Texture> SoftCircle(int size, float hardness) {
    auto texture = std::make_shared<Texture>("soft circle", size, size, glm::vec4(1, 1, 1, 0));
    const float radius = texture->width() * 0.5f;
    const float solid = glm::clamp(hardness, 0.0f, 1.0f);
    for (int y = 0; y < texture->height(); ++y) {
        for (int x = 0; x < texture->width(); ++x) {
            // Distance is measured from the pixel's centre and scaled so that 1 is the circle's
            // rim; the corners lie beyond 1 and stay transparent.
            const float r = glm::length(glm::vec2(x + 0.5f, y + 0.5f) - radius) / radius;
            const float alpha =
                solid >= 1.0f ? (r <= 1.0f ? 1.0f : 0.0f) : 1.0f - glm::smoothstep(solid, 1.0f, r);
            // The colour stays white even where alpha is 0, so filtering does not darken the soft
            // edge.
            texture->SetPixel(x, y, {1, 1, 1, alpha});
        }
    }
    // Clamping keeps lookups at the border from blending in pixels of the opposite side.
    texture->SetWrapMode(WrapMode::Clamp);
    return texture;
}

}  // namespace rn::TextureBuilder
