#pragma once

#include <glm/glm.hpp>

namespace rn {

// Scene-wide lighting: the ambient light comes from a sky colour above and a ground colour below,
// blended by which way a surface faces, so shaded sides stay soft instead of black.
struct RenderSettings {
    static inline glm::vec3 ambientSkyColor{0.45f, 0.48f, 0.55f};
    static inline glm::vec3 ambientGroundColor{0.28f, 0.26f, 0.24f};
};

}  // namespace rn
