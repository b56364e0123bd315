#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/Shader.h"

namespace rn {

class Texture;

// What a surface looks like: a shader and its properties. The properties by name:
//   "_Color"          vector, tint (default white)
//   "_EmissionColor"  vector, light the surface gives off, added after lighting (default black)
//   "_Tiling"         vector, texture repeats in x and y, offset in z and w (default 1, 1, 0, 0)
//   "_MainTex"        texture (default none: plain colour)
// Copying a material makes an independent instance with its own identity.
class Material {
public:
    // A missing shader falls back to "Standard".
    explicit Material(const Shader* shader, std::string name = "material");
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::uint64_t id() const { return id_; }

    const Shader& shader() const { return *shader_; }
    // A missing shader keeps the current one.
    void SetShader(const Shader* shader);

    const glm::vec4& color() const { return color_; }
    void SetColor(const glm::vec4& color) { color_ = color; }
    const glm::vec4& emissionColor() const { return emission_; }
    const glm::vec4& tiling() const { return tiling_; }
    const std::shared_ptr<Texture>& mainTexture() const { return mainTexture_; }
    void SetMainTexture(std::shared_ptr<Texture> texture) { mainTexture_ = std::move(texture); }

    bool HasProperty(std::string_view property) const;
    // Unknown vector or texture property names log a warning and change nothing (reads give zero).
    void SetColor(std::string_view property, const glm::vec4& value) { SetVector(property, value); }
    glm::vec4 GetColor(std::string_view property) const { return GetVector(property); }
    void SetVector(std::string_view property, const glm::vec4& value);
    glm::vec4 GetVector(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;

private:
    glm::vec4* VectorProperty(std::string_view property);

    std::string name_;
    std::uint64_t id_;
    const Shader* shader_;
    glm::vec4 color_{1.0f};
    glm::vec4 emission_{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec4 tiling_{1.0f, 1.0f, 0.0f, 0.0f};
    std::shared_ptr<Texture> mainTexture_;
};

}  // namespace rn
