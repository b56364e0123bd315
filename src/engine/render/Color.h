#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>

namespace rn {

// Colours are RGBA floats 0..1 everywhere; textures and vertices keep them as bytes.
inline glm::u8vec4 ColorToBytes(const glm::vec4& color) {
    // Rounded half away from zero, as std::round does, without a library call per channel: a half
    // added in double is exact, and truncating a number that is not negative floors it.
    const glm::dvec4 scaled = glm::dvec4(glm::clamp(color, 0.0f, 1.0f) * 255.0f) + 0.5;
    return glm::u8vec4(glm::ivec4(scaled));
}

inline glm::vec4 BytesToColor(const glm::u8vec4& bytes) {
    return glm::vec4(bytes) / 255.0f;
}

}  // namespace rn
