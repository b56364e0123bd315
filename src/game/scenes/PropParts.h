#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string_view>

#include "engine/core/GameObject.h"

namespace rn {
class Material;
class Mesh;
}  // namespace rn

// Pieces the prop, searchlight and lamp templates are put together from. Meshes carry their own
// vertex colours, so one plain material serves every solid part.
namespace PropParts {

// The root of a prop, placed where the level puts it (yaw in degrees).
rn::GameObject* Root(std::string_view name, const glm::vec3& position, float yaw);
// A drawn part under `parent`, at the parent's origin.
rn::GameObject& Look(const char* name, rn::GameObject& parent, std::shared_ptr<rn::Mesh> mesh,
                     std::shared_ptr<rn::Material> material = nullptr);
// A solid box under `parent` on the obstacle layer, on an object of its own so that its contacts
// never reach the prop's own components.
void Solid(rn::GameObject& parent, const glm::vec3& center, const glm::vec3& size);
// A trigger box on `object` itself, on `layer`.
void Trigger(rn::GameObject& object, const glm::vec3& center, const glm::vec3& size, int layer);

// White, lit, for vertex-coloured meshes.
const std::shared_ptr<rn::Material>& Painted();
// White, unlit and see-through, for vertex-coloured light shapes.
const std::shared_ptr<rn::Material>& Glow();

glm::vec4 Rgb(int r, int g, int b, float alpha = 1.0f);
// Where a shape of a mesh goes: moved to `position`.
glm::mat4 At(const glm::vec3& position);
// `placement` turned by Euler angles in degrees (x, then y, then z, about the placed origin).
glm::mat4 Turned(const glm::mat4& placement, const glm::vec3& degrees);

}  // namespace PropParts
