#pragma once

#include <glm/glm.hpp>

namespace rn {

// Scene-wide lighting: the ambient light comes from a sky colour above and a ground colour below,
// blended by which way a surface faces, so shaded sides stay soft instead of black.
struct RenderSettings {
    static inline glm::vec3 ambientSkyColor{0.52f, 0.56f, 0.64f};
    static inline glm::vec3 ambientGroundColor{0.30f, 0.28f, 0.26f};
};

}  // namespace rn
