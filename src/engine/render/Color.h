#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>

namespace rn {

// Colours are RGBA floats 0..1 everywhere; textures and vertices keep them as bytes.
inline glm::u8vec4 ColorToBytes(const glm::vec4& color) {
    return glm::u8vec4(glm::round(glm::clamp(color, 0.0f, 1.0f) * 255.0f));
}

inline glm::vec4 BytesToColor(const glm::u8vec4& bytes) {
    return glm::vec4(bytes) / 255.0f;
}

}  // namespace rn
