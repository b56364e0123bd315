/*
 * Draws one textured quad around its object's position, spanned either by the camera's axes or by
 * the object's own. HalfSize supplies the scaled extents to both bounds and Collect, so the box
 * and the quad follow the same size.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/DefaultMaterials.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace rn {

glm::vec2 SpriteRenderer::HalfSize() const {
    const glm::vec3 scale = transform().lossyScale();
    // The z scale is ignored. A negative scale gives a negative half extent, which mirrors the
    // quad in Collect; bounds takes the absolute value instead.
    return size_ * glm::vec2(scale) * 0.5f;
}

Aabb SpriteRenderer::bounds() const {
    // A billboard may turn any way, so the box holds it in every direction.
    const glm::vec2 half = glm::abs(HalfSize());
    // Half the diagonal: half extents of 3 and 4 give a radius of 5.
    const float radius = glm::length(half);
    if (billboard_) {
        return {transform().position(), glm::vec3(radius)};
    }
    const glm::vec3 right = transform().right() * half.x, up = transform().up() * half.y;
    // Adding the absolute half axes gives the tightest world box: a quad with half extents of 1,
    // turned 45 degrees about z, reaches 1.41 in x and y and 0 in z.
    return {transform().position(), glm::abs(right) + glm::abs(up)};
}

void SpriteRenderer::Collect(DrawList& draws) const {
    const Material& material = FirstMaterialOrDefault();
    const glm::vec2 half = HalfSize();
    const glm::vec3 right = (billboard_ ? draws.cameraRight() : transform().right()) * half.x;
    const glm::vec3 up = (billboard_ ? draws.cameraUp() : transform().up()) * half.y;
    const glm::vec3 center = transform().position();
    // The sprite takes precedence over the material's own texture.
    const Texture* picture = sprite_ ? sprite_.get() : material.mainTexture().get();
    draws.AddUnlit(material, picture, center, sortingOrder()).AddQuad(center, right, up, color_);
}

const std::shared_ptr<Material>& SpriteRenderer::DefaultMaterial() const {
    return DefaultMaterials::Sprite();
}

}  // namespace rn
