/*
 * Holds a surface's shader and properties, and maps property names onto plain fields. Vector reads
 * and writes share one lookup, while the texture has its own branch. A name that fits neither gets
 * a warning carrying the material's name, and the call goes on without throwing.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"
#include "engine/render/ResourceId.h"

namespace rn {
namespace {

constexpr std::string_view kColor = "_Color";
constexpr std::string_view kEmission = "_EmissionColor";
constexpr std::string_view kTiling = "_Tiling";
constexpr std::string_view kMainTexture = "_MainTex";

void WarnUnknown(const std::string& material, std::string_view property) {
    LogWarning("material '" + material + "' has no property '" + std::string(property) + "'");
}

}  // namespace

// A null shader is replaced here and ignored by SetShader, so shader() can dereference the pointer
// without a check. The material does not own the shader.
Material::Material(const Shader* shader, std::string name)
    : name_(std::move(name)), id_(NextResourceId()), shader_(shader ? shader : &Shader::Standard()) {}

// The copy takes a fresh id, so the two can be told apart even with equal properties. The texture
// is shared, not duplicated.
Material::Material(const Material& other)
    : name_(other.name_),
      id_(NextResourceId()),
      shader_(other.shader_),
      color_(other.color_),
      emission_(other.emission_),
      tiling_(other.tiling_),
      mainTexture_(other.mainTexture_) {}

void Material::SetShader(const Shader* shader) {
    if (shader) {
        shader_ = shader;
    }
}

// A property added to the lookups below must be added here too, or it will work but be reported as
// absent.
bool Material::HasProperty(std::string_view property) const {
    return property == kColor || property == kEmission || property == kTiling || property == kMainTexture;
}

// Points into this material, or is null when the name is not a vector property; "_MainTex" counts
// as unknown here although HasProperty accepts it.
glm::vec4* Material::VectorProperty(std::string_view property) {
    if (property == kColor) {
        return &color_;
    }
    if (property == kEmission) {
        return &emission_;
    }
    if (property == kTiling) {
        return &tiling_;
    }
    return nullptr;
}

void Material::SetVector(std::string_view property, const glm::vec4& value) {
    if (glm::vec4* target = VectorProperty(property)) {
        *target = value;
    } else {
        WarnUnknown(name_, property);
    }
}

glm::vec4 Material::GetVector(std::string_view property) const {
    // The cast lets a const read use the same lookup; nothing is written through the pointer.
    if (const glm::vec4* source = const_cast<Material*>(this)->VectorProperty(property)) {
        return *source;
    }
    WarnUnknown(name_, property);
    return glm::vec4(0.0f);
}

// A null texture is accepted and clears the slot, which leaves the plain colour.
void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    if (property == kMainTexture) {
        mainTexture_ = std::move(texture);
    } else {
        WarnUnknown(name_, property);
    }
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    if (property == kMainTexture) {
        return mainTexture_;
    }
    WarnUnknown(name_, property);
    return nullptr;
}

}  // namespace rn
