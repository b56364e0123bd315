#include "game/scenes/PointerTemplate.h"

#include <glm/gtc/matrix_transform.hpp>
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/player/PlayerInstaller.h"

namespace {

// Tuning of the pointer's look.
constexpr float kRadius = 0.45f;
constexpr float kThickness = 0.04f;
constexpr float kLift = 0.03f;  // above the ground, so it is not hidden in it

const std::shared_ptr<rn::Mesh>& PointerMesh() {
    static const std::shared_ptr<rn::Mesh> mesh = [] {
        rn::MeshBuilder builder;
        builder.SetPlacement(glm::translate(glm::mat4(1.0f), {0.0f, kLift, 0.0f}))
            .AddCylinder(kRadius, kThickness, 24);
        // An arrowhead on top showing where the ninja will stand.
        builder
            .SetPlacement(glm::translate(glm::mat4(1.0f), {0.0f, kLift + 0.3f, 0.0f}) *
                          glm::rotate(glm::mat4(1.0f), glm::radians(180.0f), glm::vec3(1, 0, 0)))
            .AddCone(0.15f, 0.4f, 8);
        return builder.Build("pointer");
    }();
    return mesh;
}

}  // namespace

rn::Template PointerTemplate() {
    return [] {
        rn::GameObject* pointer = rn::GameObject::Create("Pointer");
        rn::GameObject* marker = rn::GameObject::Create("Marker", &pointer->transform());
        auto& renderer = marker->AddComponent<rn::MeshRenderer>();
        renderer.SetMesh(PointerMesh());
        auto material = std::make_shared<rn::Material>(&rn::Shader::Standard(), "pointer");
        material->SetColor(PlayerInstaller::kRed);
        material->SetColor("_EmissionColor", PlayerInstaller::kRed);
        renderer.SetSharedMaterial(std::move(material));
        return pointer;
    };
}
