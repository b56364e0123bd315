#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace rn {
class RectTransform;
}

// Places interface rectangles on a grid, row by row from the starting position: a fixed column
// step of 100 units plus the spacing, and each row below the last by its height and the spacing.
class IconLayout : public rn::Component {
public:
    std::vector<rn::Ref<rn::RectTransform>> icons;  // filled by the components that use the layout
    int iconsPerRow = 3;
    float horizontalSpacing = 10.0f;
    float verticalSpacing = 10.0f;
    glm::vec2 startingPosition{0.0f};

    void ArrangeIconsInEditor();
};
