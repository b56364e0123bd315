/*
 * Sets up the 3D backdrop behind the menu: camera, daylight, a yard modelled from simple solids,
 * and the posed ninja. The yard's pieces are collected in mesh builders, and each builder becomes
 * one object through a shared helper. The four build steps take nothing from one another, but the
 * yard and the ninja both rely on the same spot constant, which keeps the stone step under the
 * ninja's feet.
 */
#include "game/scenes/MenuStage.h"

#include <memory>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DefaultMaterials.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/NinjaFigure.h"
#include "game/content/Skies.h"
#include "game/scenes/CharacterEffects.h"

namespace {

constexpr glm::vec4 kSky{0.58f, 0.74f, 0.93f, 1.0f};
constexpr glm::vec4 kGrass{0.42f, 0.66f, 0.36f, 1.0f};
constexpr glm::vec4 kStone{0.62f, 0.62f, 0.66f, 1.0f};
constexpr glm::vec4 kShrineRed{0.80f, 0.20f, 0.16f, 1.0f};
constexpr glm::vec4 kBlackWood{0.14f, 0.12f, 0.12f, 1.0f};
constexpr glm::vec4 kLeaves{0.26f, 0.52f, 0.30f, 1.0f};
constexpr glm::vec4 kBlossomTree{0.98f, 0.74f, 0.84f, 1.0f};
constexpr glm::vec4 kTrunk{0.40f, 0.27f, 0.18f, 1.0f};

// On the right of the screen, beside the level page, turned a little towards it.
constexpr glm::vec3 kNinjaSpot{1.75f, 0.25f, 0.0f};
constexpr float kNinjaYaw = 220.0f;  // facing the camera; its menu pose turns it back 20

// The matrices apply from right to left: a point is scaled first, then turned about z, x and y,
// and moved last. So the position is not affected by the scale or the turns.
glm::mat4 Placed(glm::vec3 position, glm::vec3 eulerDegrees = glm::vec3(0.0f),
                 glm::vec3 scale = glm::vec3(1.0f)) {
    glm::mat4 placement = glm::translate(glm::mat4(1.0f), position);
    placement = glm::rotate(placement, glm::radians(eulerDegrees.y), {0, 1, 0});
    placement = glm::rotate(placement, glm::radians(eulerDegrees.x), {1, 0, 0});
    placement = glm::rotate(placement, glm::radians(eulerDegrees.z), {0, 0, 1});
    return glm::scale(placement, scale);
}

// The colours are set on the builder, so every piece can share the one standard material.
rn::MeshRenderer& Show(const std::string& name, const rn::MeshBuilder& builder, glm::vec3 position,
                       float yawDegrees = 0.0f) {
    rn::GameObject* object = rn::GameObject::Create(name);
    object->transform().SetPosition(position);
    object->transform().SetEulerAngles({0.0f, yawDegrees, 0.0f});
    rn::MeshRenderer& renderer = object->AddComponent<rn::MeshRenderer>();
    renderer.SetMesh(builder.Build(name));
    renderer.SetSharedMaterial(rn::DefaultMaterials::Standard());
    return renderer;
}

void BuildCamera() {
    rn::GameObject* object = rn::GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    object->transform().SetPosition({0.0f, 1.6f, -6.0f});
    // Needs the position set first, as the direction is worked out from it. The view drops 0.45
    // over 6 units, about 4 degrees downwards.
    object->transform().LookAt({0.0f, 1.15f, 0.0f});
    rn::Camera& camera = object->AddComponent<rn::Camera>();
    camera.SetFieldOfView(45.0f);
    camera.SetBackgroundColor(kSky);
}

// In daylight, whatever field was played before.
void BuildSun() {
    ApplyAmbient(SkyFor(EnvironmentTipe::Day));
    rn::GameObject* sun = rn::GameObject::Create("Sun");
    sun->transform().SetEulerAngles({48.0f, -35.0f, 0.0f});
    rn::Light& light = sun->AddComponent<rn::Light>();
    light.SetType(rn::LightType::Directional);
    light.SetColor({1.0f, 0.95f, 0.88f});
}

void BuildYard() {
    rn::MeshBuilder ground;
    // Shapes are centred on their placement, so a disc 0.1 thick at -0.05 has its top at height 0.
    ground.SetColor(kGrass).SetPlacement(Placed({0.0f, -0.05f, 6.0f})).AddCylinder(16.0f, 0.1f, 28);
    ground.SetColor(kStone).SetPlacement(Placed({0.0f, 0.12f, 0.0f})).AddCylinder(1.15f, 0.25f, 10);
    // Taking 0.25 off the ninja's height puts the yard's origin on the ground right below it. The
    // step's top is at 0.12 + 0.125 = 0.245, just under the feet at 0.25. Change the step's height
    // and kNinjaSpot.y together, or the ninja floats or sinks.
    Show("Yard", ground, kNinjaSpot - glm::vec3(0.0f, 0.25f, 0.0f));

    rn::MeshBuilder gate;
    gate.SetColor(kShrineRed);
    for (const float x : {-1.3f, 1.3f}) {
        gate.SetPlacement(Placed({x, 1.6f, 0.0f})).AddCylinder(0.13f, 3.2f, 10);
    }
    // Still red, since a builder's colour holds until the next SetColor. The beam is 3.2 wide and
    // reaches 0.3 past the centre of each post.
    gate.SetPlacement(Placed({0.0f, 2.6f, 0.0f})).AddBox({3.2f, 0.18f, 0.22f});
    // Spans 3.18 to 3.42 in height, so it overlaps the tops of the posts at 3.2 and leaves no gap.
    gate.SetColor(kBlackWood).SetPlacement(Placed({0.0f, 3.3f, 0.0f})).AddBox({3.8f, 0.24f, 0.34f});
    Show("Torii", gate, {3.4f, 0.0f, 6.0f}, 10.0f);

    rn::MeshBuilder trees;
    const glm::vec3 spots[] = {{5.8f, 0.0f, 9.0f}, {-4.5f, 0.0f, 10.0f}, {0.6f, 0.0f, 12.0f}};
    for (const glm::vec3& spot : spots) {
        trees.SetColor(kTrunk)
            .SetPlacement(Placed(spot + glm::vec3(0.0f, 0.8f, 0.0f)))
            .AddCylinder(0.18f, 1.6f, 7);
        // The side picks the crown: the trees at x 5.8 and 0.6 blossom, the one at -4.5 is green.
        // The crown's lower end, 2.4 - 1.3 = 1.1, covers the top of the trunk at 1.6.
        trees.SetColor(spot.x > 0.0f ? kBlossomTree : kLeaves)
            .SetPlacement(Placed(spot + glm::vec3(0.0f, 2.4f, 0.0f)))
            .AddSphere(1.3f, 7, 5);
    }
    // The spots are already part of the mesh, so the object itself stays at the origin.
    Show("Trees", trees, glm::vec3(0.0f));
}

// The game's own ninja, standing ready beside the level page with its menu face and sway.
void BuildMenuNinja() {
    rn::GameObject* ninja = rn::GameObject::Create("MenuNinja");
    ninja->transform().SetPosition(kNinjaSpot);
    ninja->transform().SetEulerAngles({0.0f, kNinjaYaw, 0.0f});
    // The root carries the spot and the yaw, while the mesh sits on a child; the animation is
    // given both.
    rn::GameObject* body = rn::GameObject::Create("Body", &ninja->transform());
    auto& look = body->AddComponent<rn::SkinnedMeshRenderer>();
    look.SetMesh(NinjaFigureMesh());
    look.SetSharedMaterials(NinjaFigureMaterials());
    AddNinjaAnimation(*ninja, look);
}

}  // namespace

void BuildMenuStage() {
    BuildCamera();
    BuildSun();
    BuildYard();
    BuildMenuNinja();
}
