/*
 * Holds the fixed table of shaders and finds them by exact, case-sensitive name. The table is
 * built on first use and is constant afterwards, so materials can keep the pointers and references
 * it gives out.
 */
#include "engine/render/Shader.h"

#include <array>

#include "engine/core/Log.h"

namespace rn {
namespace {

const std::array<Shader, 7>& Shaders() {
    // Standard() takes the first entry by position, so "Standard" must stay at index 0.
    static const std::array<Shader, 7> shaders = {
        Shader("Standard", true, BlendMode::Opaque),
        Shader("Standard/Transparent", true, BlendMode::Alpha),
        Shader("Standard/Ground", true, BlendMode::Opaque, true),
        Shader("Unlit/Color", false, BlendMode::Opaque),
        Shader("Unlit/Transparent", false, BlendMode::Alpha),
        Shader("Sprites/Default", false, BlendMode::Alpha),
        Shader("Particles/Additive", false, BlendMode::Additive),
    };
    return shaders;
}

}  // namespace

const Shader* Shader::Find(std::string_view name) {
    for (const Shader& shader : Shaders()) {
        if (shader.name() == name) {
            return &shader;
        }
    }
    LogWarning("no shader named '" + std::string(name) + "'");
    return nullptr;
}

const Shader& Shader::Standard() {
    return Shaders()[0];
}

}  // namespace rn
