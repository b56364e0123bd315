#pragma once

#include <memory>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/frame/AbilityTipe.h"
#include "game/frame/EventConnections.h"
#include "game/frame/Sprite.h"

namespace rn {
class LineRenderer;
class Material;
class Texture;
}  // namespace rn

// The look of the ninja's aim line: a dash or a kunai pattern after the chosen ability, red while
// the route's ground probe is off the ground.
class LineImage : public rn::Component {
public:
    rn::Ref<rn::LineRenderer> lineRenderer;
    std::shared_ptr<rn::Texture> dashTex;
    std::shared_ptr<rn::Texture> kunaiTex;
    std::shared_ptr<rn::Material> lineMaterial;

    static constexpr glm::vec4 kOnGround{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 kOffGround{1.0f, 0.0f, 0.0f, 1.0f};

    // The smoke bomb keeps the pattern of the ability before it.
    void SetUpMatTexture(AbilityTipe ability, Sprite icon);
    void LineColor(bool onSurface);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The line's own material, taken from it the first time either handler needs it.
    rn::Material* Material();
    EventConnections subscriptions_;
};
