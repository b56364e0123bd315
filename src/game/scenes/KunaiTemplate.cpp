/*
 * Makes the template for a thrown kunai, a function that builds a new object with a kinematic
 * body, a trigger sphere and the flight component. The mesh is built once and shared, while each
 * kunai gets its own material.
 */
#include "game/scenes/KunaiTemplate.h"

#include <glm/gtc/matrix_transform.hpp>
#include <memory>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/player/Kunai.h"
#include "game/frame/GameLayers.h"

namespace {

// Tuning of the kunai.
constexpr float kMoveSpeed = 2.0f;  // a flight lasts 1 / kMoveSpeed seconds
// Measured from the kunai's root, which lies between grip and blade.
constexpr float kTriggerRadius = 0.15f;

const std::shared_ptr<rn::Mesh>& KunaiMesh() {
    static const std::shared_ptr<rn::Mesh> mesh = [] {
        rn::MeshBuilder builder;
        // Lying along +z: grip behind, blade ahead.
        const glm::mat4 alongZ = glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(1, 0, 0));
        // Shapes are built along y. The turn is applied first and takes +y to +z, then the shift
        // places them, so the 0.2 long grip spans z from -0.22 to -0.02.
        builder.SetColor({0.32f, 0.22f, 0.16f, 1.0f})
            .SetPlacement(glm::translate(glm::mat4(1.0f), {0.0f, 0.0f, -0.12f}) * alongZ)
            .AddCylinder(0.025f, 0.2f, 6);
        builder.SetColor({0.78f, 0.80f, 0.84f, 1.0f})
            .SetPlacement(glm::translate(glm::mat4(1.0f), {0.0f, 0.0f, 0.1f}) * alongZ)
            .AddCone(0.05f, 0.26f, 4);
        return builder.Build("kunai");
    }();
    return mesh;
}

}  // namespace

rn::Template KunaiTemplate() {
    return [] {
        rn::GameObject* kunai = rn::GameObject::Create("Kunai");
        kunai->SetLayer(Layer::Kunai);
        auto& renderer = kunai->AddComponent<rn::MeshRenderer>();
        renderer.SetMesh(KunaiMesh());
        renderer.SetSharedMaterial(std::make_shared<rn::Material>(&rn::Shader::Standard(), "kunai"));
        // Kinematic, so trigger contacts are told although the tween moves it.
        auto& body = kunai->AddComponent<rn::Rigidbody>();
        body.SetUseGravity(false);
        body.SetKinematic(true);
        auto& trigger = kunai->AddComponent<rn::SphereCollider>();
        trigger.SetRadius(kTriggerRadius);
        trigger.SetTrigger(true);
        // At 2.0 a flight takes 1 / 2 = 0.5 seconds.
        kunai->AddComponent<Kunai>().moveSpeed = kMoveSpeed;
        return kunai;
    };
}
