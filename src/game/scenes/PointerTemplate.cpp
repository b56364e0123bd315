#include "game/scenes/PointerTemplate.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/player/PlayerInstaller.h"

namespace {

// Tuning of the pointer's look: a ring round the spot where the ninja's feet go, ticks pointing
// in at it, and an arrow over it standing as high as the ninja, so it shows past guards and walls.
constexpr float kRingRadius = 0.5f;
constexpr float kRingWidth = 0.09f;
constexpr float kThickness = 0.05f;
constexpr int kRingSegments = 20;
constexpr float kLift = 0.03f;  // above the ground, so it is not hidden in it
constexpr float kArrowTip = 1.0f;

glm::mat4 At(const glm::vec3& position, float yawDegrees = 0.0f) {
    return glm::rotate(glm::translate(glm::mat4(1.0f), position), glm::radians(yawDegrees),
                       glm::vec3(0, 1, 0));
}

const std::shared_ptr<rn::Mesh>& PointerMesh() {
    static const std::shared_ptr<rn::Mesh> mesh = [] {
        rn::MeshBuilder builder;
        const float step = 360.0f / kRingSegments;
        const float chord = 2.0f * kRingRadius * std::sin(glm::radians(step / 2.0f)) + 0.01f;
        for (int i = 0; i < kRingSegments; ++i) {
            const float yaw = step * i;
            const glm::vec3 along{kRingRadius * std::sin(glm::radians(yaw)), kLift,
                                  kRingRadius * std::cos(glm::radians(yaw))};
            builder.SetPlacement(At(along, yaw)).AddBox({chord, kThickness, kRingWidth});
        }
        for (int i = 0; i < 4; ++i) {
            const float yaw = 45.0f + 90.0f * i;
            const glm::vec3 tick = (kRingRadius - 0.14f) *
                                   glm::vec3(std::sin(glm::radians(yaw)), 0.0f, std::cos(glm::radians(yaw)));
            builder.SetPlacement(At(tick + glm::vec3(0.0f, kLift, 0.0f), yaw))
                .AddBox({0.07f, kThickness, 0.2f});
        }
        // The arrow, tip down over the spot.
        const glm::mat4 down = glm::rotate(glm::mat4(1.0f), glm::radians(180.0f), glm::vec3(1, 0, 0));
        builder.SetPlacement(glm::translate(glm::mat4(1.0f), {0.0f, kArrowTip + 0.15f, 0.0f}) * down)
            .AddCone(0.2f, 0.3f, 10);
        builder.SetPlacement(At({0.0f, kArrowTip + 0.45f, 0.0f})).AddCylinder(0.07f, 0.35f, 8);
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
