/*
 * Small helpers that put a prop together from a root, drawn parts, solid boxes and a trigger, plus
 * colour and placement helpers for its meshes. Layers depend on the order of calls: Look copies
 * the parent's layer once, while Trigger replaces the layer of the object it is given.
 */
#include "game/scenes/PropParts.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/frame/GameLayers.h"

namespace PropParts {

rn::GameObject* Root(std::string_view name, const glm::vec3& position, float yaw) {
    rn::GameObject* root = rn::GameObject::Create(std::string(name));
    root->SetLayer(Layer::Prop);
    root->transform().SetPosition(position);
    root->transform().SetEulerAngles({0.0f, yaw, 0.0f});
    return root;
}

rn::GameObject& Look(const char* name, rn::GameObject& parent, std::shared_ptr<rn::Mesh> mesh,
                     std::shared_ptr<rn::Material> material) {
    rn::GameObject* part = rn::GameObject::Create(name, &parent.transform());
    part->SetLayer(parent.layer());
    auto& renderer = part->AddComponent<rn::MeshRenderer>();
    renderer.SetMesh(std::move(mesh));
    // Without a material the part shares Painted(), so changing that material's colour would
    // repaint every part that uses it.
    renderer.SetSharedMaterial(material ? std::move(material) : Painted());
    return *part;
}

// The new object stays at the parent's origin, so center is in the parent's own space and the box
// turns with the prop's yaw.
void Solid(rn::GameObject& parent, const glm::vec3& center, const glm::vec3& size) {
    rn::GameObject* body = rn::GameObject::Create("Solid", &parent.transform());
    body->SetLayer(Layer::Obstacle);
    auto& box = body->AddComponent<rn::BoxCollider>();
    box.SetCenter(center);
    box.SetSize(size);
}

void Trigger(rn::GameObject& object, const glm::vec3& center, const glm::vec3& size, int layer) {
    object.SetLayer(layer);
    auto& box = object.AddComponent<rn::BoxCollider>();
    box.SetCenter(center);
    box.SetSize(size);
    box.SetTrigger(true);
}

// Made on the first call and kept by the static pointer, so the returned reference stays valid and
// all callers share one material.
const std::shared_ptr<rn::Material>& Painted() {
    static const auto material = std::make_shared<rn::Material>(&rn::Shader::Standard(), "prop paint");
    return material;
}

const std::shared_ptr<rn::Material>& Glow() {
    static const auto material =
        std::make_shared<rn::Material>(rn::Shader::Find("Unlit/Transparent"), "lamp glow");
    return material;
}

// Channels run from 0 to 255 but alpha from 0 to 1, and nothing is clamped: Rgb(255, 128, 0) gives
// about (1, 0.5, 0, 1).
glm::vec4 Rgb(int r, int g, int b, float alpha) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, alpha};
}

glm::mat4 At(const glm::vec3& position) {
    return glm::translate(glm::mat4(1.0f), position);
}

// The turn is multiplied on the right, so it acts before the move. With At({2, 0, 0}) and 90
// degrees about y, the point (1, 0, 0) ends at (2, 0, -1); the other order would swing it round
// the mesh's origin to (0, 0, -3).
glm::mat4 Turned(const glm::mat4& placement, const glm::vec3& degrees) {
    return placement * glm::mat4_cast(glm::quat(glm::radians(degrees)));
}

}  // namespace PropParts
