// Build-time tool: paints the game's desktop icon into a PNG, so the install carries no drawn file.
// Usage: ricochet-ninja-icon FILE SIZE
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "game/content/AppIcon.h"

int main(int argc, char** argv) {
    const int size = argc == 3 ? std::atoi(argv[2]) : 0;
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "usage: ricochet-ninja-icon FILE SIZE (16 to 1024 pixels)\n");
        return 2;
    }
    const auto icon = AppIcon(size);
    // The texture keeps its lowest row first; a PNG starts at the top.
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(size) * size * 4);
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) {
            const glm::u8vec4 pixel = icon->pixels()[static_cast<std::size_t>(y) * size + x];
            rgba.insert(rgba.end(), {pixel.x, pixel.y, pixel.z, pixel.w});
        }
    }
    std::string error;
    if (!rn::WritePng(argv[1], size, size, rgba, error)) {
        std::fprintf(stderr, "ricochet-ninja-icon: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
