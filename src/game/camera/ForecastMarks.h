#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace rn {
class SpriteRenderer;
class Texture;
}  // namespace rn
class PlayerController;

// Rings on the ground while the dash is aimed: round each guard it will strike (where he will be
// when the blade lands, for one on the move), dashed round one it may strike, struck through round
// a walking guard the line crosses now who will have walked off, and round each bomb or power
// switch it sets off. Shown only while the aim line is.
class ForecastMarks : public rn::Component {
public:
    static constexpr glm::vec4 kStrike{1.0f, 0.92156863f, 0.015686275f, 1.0f};  // the guards' yellow
    static constexpr glm::vec4 kLikely{1.0f, 0.62f, 0.1f, 1.0f};
    static constexpr glm::vec4 kMiss{0.85f, 0.88f, 0.92f, 0.9f};
    static constexpr glm::vec4 kShock{0.45f, 0.9f, 1.0f, 1.0f};
    static constexpr glm::vec4 kSetOff{1.0f, 0.35f, 0.2f, 1.0f};

    rn::Ref<PlayerController> player;
    std::shared_ptr<rn::Texture> strikeSprite;
    std::shared_ptr<rn::Texture> likelySprite;
    std::shared_ptr<rn::Texture> missSprite;
    float size = 1.0f;  // world units across

protected:
    void LateUpdate() override;

private:
    void Show(const glm::vec3& where, const std::shared_ptr<rn::Texture>& sprite, const glm::vec4& color);

    std::vector<rn::Ref<rn::SpriteRenderer>> pool_;
    int shown_ = 0;
    float ground_ = 0.0f;
};
