#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace rn {

class GameObject;
class Graphic;

struct UiRaycastResult {
    GameObject* gameObject;  // valid until objects are destroyed at the end of the frame
    Graphic* graphic;
};

// Every raycast-target graphic of the shown screen-space canvases under the point (pixels,
// origin bottom left), the topmost first.
std::vector<UiRaycastResult> RaycastAll(glm::vec2 screenPoint);
// The first of those, without allocating: what the pointer is over, every frame.
std::optional<UiRaycastResult> RaycastTopmost(glm::vec2 screenPoint);

}  // namespace rn
