#pragma once

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"

// A lantern on a post, lit by a point light on night levels.
rn::Template LanternTemplate(const glm::vec3& position);
// A lamp on a tall post that lays a soft circle of light on the ground below it.
rn::Template SpotEmitterTemplate(const glm::vec3& position);
