/*
 * Runs a caller's painting over a clear texture and returns it, either as a texture or wrapped in
 * a square sprite.
 */
#include "game/content/PaintedSprite.h"

#include "engine/render/Texture.h"
#include "engine/render/TexturePainter.h"

std::shared_ptr<rn::Texture> PaintedTexture(const std::string& name, int width, int height,
                                            const Painting& paint) {
    auto texture = std::make_shared<rn::Texture>(name, width, height, glm::vec4(0.0f));
    texture->SetWrapMode(rn::WrapMode::Clamp);
    rn::TexturePainter painter(*texture);
    // Runs before the function returns, so a painting may capture the caller's locals by
    // reference.
    paint(painter);
    texture->Apply();
    return texture;
}

rn::Sprite PaintedSprite(const std::string& name, const Painting& paint, glm::vec4 border) {
    return rn::Sprite::Create(PaintedTexture(name, kPaintedSpriteSize, kPaintedSpriteSize, paint), border);
}
