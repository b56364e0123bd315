#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/render/Renderer.h"

namespace rn {

class Texture;

// A picture in the world: by default a billboard that faces the camera; otherwise a flat quad in
// its object's x-y plane (a picture laid on the ground turns its object). Without a material of its
// own it draws with the shared "Sprites/Default" one. Drawn with the transparent pass.
class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Texture>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Texture> sprite) { sprite_ = std::move(sprite); }
    const glm::vec4& color() const { return color_; }
    void SetColor(const glm::vec4& color) { color_ = color; }
    // World units before the object's scale.
    const glm::vec2& size() const { return size_; }
    void SetSize(const glm::vec2& size) { size_ = size; }
    bool billboard() const { return billboard_; }
    void SetBillboard(bool billboard) { billboard_ = billboard; }

    Aabb bounds() const override;
    void Collect(DrawList& draws) const override;

protected:
    const std::shared_ptr<Material>& DefaultMaterial() const override;

private:
    glm::vec2 HalfSize() const;

    std::shared_ptr<Texture> sprite_;
    glm::vec4 color_{1.0f};
    glm::vec2 size_{1.0f};
    bool billboard_ = true;
};

}  // namespace rn
