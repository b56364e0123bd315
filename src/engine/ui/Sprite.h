#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/ui/Rect.h"

namespace rn {

class Texture;

// A picture for images and cursors: a rectangle of a shared texture. A small value, copied
// freely (events carry it) and compared by what it shows.
struct Sprite {
    std::shared_ptr<const Texture> texture;
    Rect rect;               // in texture pixels, origin at the lower left
    Rect uv{0, 0, 1, 1};     // the same rectangle in texture coordinates
    glm::vec4 border{0.0f};  // left, bottom, right, top edges in pixels kept unstretched by sliced images

    // The whole texture, or a rectangle of it (in pixels), with the texture coordinates worked out.
    static Sprite Create(std::shared_ptr<const Texture> texture, glm::vec4 border = glm::vec4(0.0f));
    static Sprite FromRect(std::shared_ptr<const Texture> texture, Rect rect,
                           glm::vec4 border = glm::vec4(0.0f));

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite& other) const {
        return texture == other.texture && rect == other.rect && border == other.border;
    }
};

}  // namespace rn
