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

// Lays the interface out for the way the screen is held, also when it turns. A phone held upright
// gets a narrower reference, so counters, buttons and text keep a size a thumb can hit and an eye can
// read, and what would then cover something else moves to a place of its own.
class HudOrientation : public rn::Component {
public:
    // An element that sits elsewhere on an upright screen: its anchored position either way.
    struct Shift {
        rn::Ref<rn::RectTransform> target;
        glm::vec2 landscape{0.0f, 0.0f};
        glm::vec2 portrait{0.0f, 0.0f};
    };

    // Set with the scene.
    std::vector<rn::Ref<rn::Canvas>> canvases;
    std::vector<Shift> shifts;
    glm::vec2 landscapeReference{1920.0f, 1080.0f};
    glm::vec2 portraitReference{1200.0f, 1920.0f};

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Apply(bool portrait);

    std::optional<bool> portrait_;
};
