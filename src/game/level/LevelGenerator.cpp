/*
 * Walks a colour map pixel by pixel and instantiates the template over the ground piece wherever
 * the pixel's weighted brightness is below the threshold.
 */
#include "game/level/LevelGenerator.h"

#include "engine/render/MeshRenderer.h"

void LevelGenerator::GenerateLevel() {
    if (generated_ || !ground || !colorMap || !objectTemplate) {
        return;
    }
    const auto* renderer = ground->GetComponent<rn::Renderer>();
    if (!renderer) {
        return;
    }
    // Set only after the inputs are known to be there, so a call made too early leaves a later one
    // free to try again.
    generated_ = true;
    const rn::Aabb area = renderer->bounds();
    const glm::vec3 size = area.size();
    const glm::vec3 p = ground->transform().position();
    const glm::vec3 corner = p - area.extents;
    const int width = colorMap->width();
    const int height = colorMap->height();
    for (int i = 0; i < width; ++i) {
        for (int j = 0; j < height; ++j) {
            const glm::vec4 pixel = colorMap->GetPixel(i, j);
            const float grey = 0.299f * pixel.x + 0.587f * pixel.y + 0.114f * pixel.z;
            if (grey >= threshold) {
                continue;
            }
            // On a ground 10 wide centred at x = 0, a map 5 pixels wide puts copies at -5, -3, -1,
            // 1 and 3, the low edge of each cell, before the offset is added.
            const glm::vec3 position(corner.x + size.x / width * i + offset.x, corner.y + offset.y,
                                     corner.z + size.z / height * j + offset.z);
            // Parented as it stands: the ground piece is scaled to its size, the object keeps its own.
            if (rn::GameObject* placed = rn::Instantiate(objectTemplate, position, glm::quat(1, 0, 0, 0))) {
                placed->transform().SetParent(&ground->transform());
            }
        }
    }
}
