#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace rn {
class Canvas;
class RectTransform;
}  // namespace rn

// Lays the in-game interface out for the way the screen is held, also when it turns during a
// level. A phone held upright gets a narrower reference, so counters and buttons keep a size a
// thumb can hit, and the level name and combo move below the counters they would otherwise cover.
class HudOrientation : public rn::Component {
public:
    // Set with the scene.
    std::vector<rn::Ref<rn::Canvas>> canvases;
    rn::Ref<rn::RectTransform> combo;  // the level name, training hint and combo label
    glm::vec2 landscapeReference{1920.0f, 1080.0f};
    glm::vec2 portraitReference{1200.0f, 1920.0f};
    glm::vec2 comboLandscape{0.0f, 0.0f};
    glm::vec2 comboPortrait{0.0f, 0.0f};

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Apply(bool portrait);

    std::optional<bool> portrait_;
};
