#pragma once

#include <glm/glm.hpp>

namespace rn {
class Transform;
}

// Turns a guard about its vertical axis to look at `target`; a guard stays upright whatever the
// height of what it looks at. A target straight above or below leaves it as it was.
void FaceTowards(rn::Transform& transform, const glm::vec3& target);
