/*
 * Builds sprites from a shared texture and works out their texture coordinates: pixels 64 to 128
 * of a texture 256 wide give 0.25 to 0.5.
 */
#include "engine/ui/Sprite.h"

#include "engine/render/Texture.h"

namespace rn {

Sprite Sprite::Create(std::shared_ptr<const Texture> texture, glm::vec4 border) {
    // The size has to be read before the call below moves the pointer away.
    const Rect whole =
        texture ? Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}
                : Rect{};
    return FromRect(std::move(texture), whole, border);
}

Sprite Sprite::FromRect(std::shared_ptr<const Texture> texture, Rect rect, glm::vec4 border) {
    Sprite sprite;
    if (texture) {
        const glm::vec2 size(static_cast<float>(texture->width()), static_cast<float>(texture->height()));
        sprite.uv = Rect::MinMax(rect.min() / size, rect.max() / size);
    }
    sprite.texture = std::move(texture);
    sprite.rect = rect;
    sprite.border = border;
    return sprite;
}

}  // namespace rn
