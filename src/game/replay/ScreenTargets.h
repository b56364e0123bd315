#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>

// Where a pointer step puts the pointer, in pixels from the bottom left of the screen, or why it
// cannot (`problem`). A point may come with a problem too: the step goes ahead, the script fails.
struct ScreenTarget {
    std::optional<glm::vec2> point;
    std::string problem;
};

// The screen point of a world point, seen through the main camera; a point behind the camera or
// off the screen has none.
ScreenTarget ProjectWorldPoint(glm::vec3 world);

// The centre of the screen rectangle of the interface element at this address (see
// InterfaceElements.h). When another element covers that centre, or nothing there takes the
// pointer, that is the problem.
ScreenTarget InterfaceElementCentre(std::string_view address);
