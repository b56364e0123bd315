/*
 * Paints square, tileable surface textures pixel by pixel. Each public function hands Paint a
 * colour function of x and y, and Paint runs it over the whole tile before returning, which is why
 * those functions may capture their arguments by reference. The irregularity comes from Noise, a
 * hash with no stored state, so the same arguments give the same picture. Separate seeds keep the
 * layers of a pattern from lining up. Sizes in pixels should divide the tile's width evenly, or
 * the pattern breaks at its edge.
 */
#include "game/content/GroundArt.h"

#include <cmath>
#include <cstdint>
#include <functional>

#include <glm/gtc/constants.hpp>

#include "engine/render/Texture.h"

namespace {

constexpr int kSize = 64;  // pixels per unit

// A repeatable value in [0, 1) for a cell and a seed.
float Noise(int x, int y, std::uint32_t seed) {
    // Unsigned arithmetic makes the overflow wrap in a defined way, for negative coordinates too.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // Sixteen bits over 65536 reach at most 65535/65536, so the result stays below 1.
    return static_cast<float>(h & 0xffffu) / 65536.0f;
}

// Scaled about 1 by up to ±amount/2.
glm::vec4 Shade(const glm::vec4& color, float amount, float noise) {
    // A noise of 0.5 leaves the colour as it is; amount 0.2 scales it by 0.9 at noise 0 and 1.1 at
    // noise 1. Alpha is kept.
    return glm::vec4(glm::vec3(color) * (1.0f + amount * (noise - 0.5f)), color.w);
}

std::shared_ptr<rn::Texture> Paint(const char* name, const std::function<glm::vec4(int, int)>& pixel) {
    auto texture = std::make_shared<rn::Texture>(name, kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Shading and added highlights can push a channel past 1, so the clamp sits here for
            // all painters.
            texture->SetPixel(x, y, glm::clamp(pixel(x, y), glm::vec4(0.0f), glm::vec4(1.0f)));
        }
    }
    texture->Apply();
    return texture;
}

// Smooth noise on a lattice of `cell` pixels that repeats every texture width.
float SmoothNoise(int x, int y, int cell, std::uint32_t seed) {
    // `cell` must lie between 1 and kSize, or a division by zero follows here or in the wrap
    // below.
    const int cells = kSize / cell;
    const float fx = static_cast<float>(x) / cell;
    const float fy = static_cast<float>(y) / cell;
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    const float tx = glm::smoothstep(0.0f, 1.0f, fx - x0);
    const float ty = glm::smoothstep(0.0f, 1.0f, fy - y0);
    const auto at = [&](int i, int j) {
        // Wrapping the lattice joins the edges: with cells of 8 pixels, x = 63 blends points 7 and
        // 8, and 8 is point 0 again. Adding `cells` keeps a negative index in range.
        return Noise((i % cells + cells) % cells, (j % cells + cells) % cells, seed);
    };
    return glm::mix(glm::mix(at(x0, y0), at(x0 + 1, y0), tx),
                    glm::mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx), ty);
}

}  // namespace

namespace GroundArt {

std::shared_ptr<rn::Texture> Grass(const glm::vec4& light, const glm::vec4& dark) {
    return Paint("grass", [&](int x, int y) {
        // The weights add up to 1, so the sum keeps the noise's range and the thresholds below
        // hold.
        const float clumps = SmoothNoise(x, y, 8, 1u) * 0.7f + SmoothNoise(x, y, 4, 2u) * 0.3f;
        const glm::vec4 base = glm::mix(dark, light, glm::smoothstep(0.3f, 0.7f, clumps));
        // Lone blades catching the light.
        const float blade = Noise(x, y / 2, 3u) > 0.965f ? 0.12f : 0.0f;
        // Halving y made each blade two pixels high; less blue in its light gives it a yellow
        // tint.
        return Shade(base, 0.06f, Noise(x, y, 4u)) + glm::vec4(blade, blade, blade * 0.5f, 0.0f);
    });
}

std::shared_ptr<rn::Texture> Stones(const StoneStyle& style) {
    // `across` and `down` must be between 1 and kSize. Staggered rows need an even `down` to keep
    // alternating from one tile to the next.
    const int width = kSize / style.across;
    const int height = kSize / style.down;
    return Paint("stones", [&, width, height](int x, int y) {
        const int row = y / height;
        const int shift = style.staggered && row % 2 == 1 ? width / 2 : 0;
        // The wrap gives both halves of a stone cut by the tile's edge one shade: with two
        // 32-pixel stones and a shift of 16, x = 50 and x = 10 both land in column 0.
        const int column = ((x + shift) / width) % style.across;
        const int lx = (x + shift) % width;
        const int ly = y % height;
        constexpr int kGrout = 2;
        // Grout lies on only two sides of a stone; its neighbours' grout closes the other two.
        if (lx < kGrout || ly < kGrout) {
            return Shade(style.grout, 0.1f, Noise(x, y, 7u));
        }
        // Doubled because Shade spreads half the amount each way: a variation of 0.12 gives 0.88
        // to 1.12.
        glm::vec4 stone = Shade(style.stone, 2.0f * style.variation, Noise(column, row, 5u));
        stone = Shade(stone, 0.08f, SmoothNoise(x, y, 4, 6u));
        // Worn edges: lit along the top and left, shaded along the bottom and right.
        if (lx < kGrout + 2 || ly >= height - 2) {
            stone = Shade(stone, 0.2f, 1.0f);
        } else if (lx >= width - 2 || ly < kGrout + 2) {
            stone = Shade(stone, 0.24f, 0.0f);
        }
        return stone;
    });
}

std::shared_ptr<rn::Texture> Planks(const PlankStyle& style) {
    const int height = kSize / style.planks;
    return Paint("planks", [&, height](int x, int y) {
        const int plank = y / height;
        const int ly = y % height;
        // One joint per plank and tile, at a place of its own. Measuring from it with a wrap lets
        // the board run on across the tile's edge.
        const int joint = static_cast<int>(Noise(plank, 0, 11u) * kSize);
        const int fromJoint = ((x - joint) % kSize + kSize) % kSize;
        if (ly < 2 || fromJoint < 1) {
            return style.gap;
        }
        glm::vec4 wood = Shade(style.wood, 2.0f * style.variation, Noise(plank, 1, 12u));
        // Grain runs along the plank: streaks by row, fading in and out along it.
        wood = Shade(wood, 0.12f, 0.6f * Noise(0, y, 13u) + 0.4f * SmoothNoise(x, y, 16, 14u));
        if (ly == 2) {
            wood = Shade(wood, 0.2f, 1.0f);
        } else if (ly == height - 1) {
            wood = Shade(wood, 0.2f, 0.0f);
        }
        // Nails sit on both sides of the joint. The two gap rows move the wood's middle up, so a
        // 16-pixel plank has them in row 9.
        const bool nail = style.nails && (fromJoint == 3 || fromJoint == kSize - 4) && ly == height / 2 + 1;
        return nail ? style.gap : wood;
    });
}

std::shared_ptr<rn::Texture> Blotches(const glm::vec4& first, const glm::vec4& second, int blotchSize) {
    return Paint("blotches", [&](int x, int y) {
        // The half-size layer roughens the outlines; `blotchSize` must be at least 2, or that
        // layer's cell would be 0.
        const float n =
            SmoothNoise(x, y, blotchSize, 21u) * 0.75f + SmoothNoise(x, y, blotchSize / 2, 22u) * 0.25f;
        return Shade(glm::mix(second, first, glm::smoothstep(0.35f, 0.65f, n)), 0.08f, Noise(x, y, 23u));
    });
}

std::shared_ptr<rn::Texture> Crate(const glm::vec4& wood, const glm::vec4& frame) {
    return Paint("crate", [&](int x, int y) {
        constexpr int kFrame = 8;
        const bool border = x < kFrame || y < kFrame || x >= kSize - kFrame || y >= kSize - kFrame;
        // Follows the x = y diagonal, nine pixels wide along a row.
        const bool brace = std::abs(x - y) < 5;
        if (border || brace) {
            // The brace's dark outline stops at the border, so the frame's boards stay unbroken
            // over its ends.
            const bool edge =
                x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1 || (!border && std::abs(x - y) == 4);
            return edge ? Shade(frame, 0.4f, 0.0f) : Shade(frame, 0.1f, SmoothNoise(x, y, 4, 31u));
        }
        // Upright planks behind the frame.
        const int plank = x / 16;
        // A dark seam opens each plank; the frame covers the first, leaving seams at 16, 32 and
        // 48.
        if (x % 16 == 0) {
            return Shade(wood, 0.5f, 0.0f);
        }
        // The grain noise depends on x here, so the streaks run up the planks.
        return Shade(Shade(wood, 0.16f, Noise(plank, 0, 32u)), 0.12f,
                     0.6f * Noise(x, 0, 33u) + 0.4f * SmoothNoise(x, y, 16, 34u));
    });
}

std::shared_ptr<rn::Texture> Water(const glm::vec4& deep, const glm::vec4& crest) {
    return Paint("water", [&](int x, int y) {
        const float u = glm::two_pi<float>() * x / kSize;
        const float v = glm::two_pi<float>() * y / kSize;
        // Two wave trains crossing, bent by a slow swell; whole periods so the tile repeats. Only
        // their thin crests show, over a body that darkens and lightens in broad patches.
        const float waves =
            std::sin(2.0f * u + 0.8f * std::sin(v)) * std::sin(3.0f * v + 0.6f * std::sin(2.0f * u));
        const float body = 0.6f * SmoothNoise(x, y, 32, 41u) + 0.4f * SmoothNoise(x, y, 16, 42u);
        const glm::vec4 water = Shade(deep, 0.16f, body);
        // Waves below 0.82 leave the body colour alone, and even the highest crest mixes in only
        // 35 percent.
        return glm::mix(water, crest, glm::smoothstep(0.82f, 0.97f, waves) * 0.35f);
    });
}

}  // namespace GroundArt
