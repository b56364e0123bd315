#include "game/scenes/NinjaTemplate.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "game/player/AttackManager.h"
#include "game/player/CheckSurfaceBoundary.h"
#include "game/player/GroundDetector.h"
#include "game/player/PlayerController.h"
#include "game/player/WeaponInstaller.h"
#include "game/scenes/CharacterEffects.h"
#include "game/scenes/GameLayers.h"
#include "game/scenes/GroundMarks.h"
#include "game/scenes/KunaiTemplate.h"
#include "game/scenes/SmokeBombTemplate.h"

namespace {

// Tuning of the ninja, all in one place. Heights are above its feet.
constexpr float kBodyRadius = 0.35f;
constexpr float kBodyHeight = 1.6f;
constexpr float kShadowRadius = 0.45f;
constexpr float kMass = 1.0f;
constexpr float kRotationSpeedPC = 2.0f;   // degrees per frame for the turn buttons; mouse turn rate
constexpr float kRotationSpeedMob = 4.0f;  // mouse and touch turn rate on phones
constexpr bool kVerticalMoving = false;
constexpr rn::Ease kDashEase = rn::Ease::InOutSine;
constexpr glm::vec3 kLineStart{0.0f, 0.6f, 0.0f};  // low enough to meet obstacles and guards
constexpr float kLineWidth = 0.15f;
// The melee volume stays clear of the ground, so only the body capsule lands the ninja.
constexpr glm::vec3 kAttackVolumeCenter{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kAttackVolumeSize{0.9f, 1.0f, 0.9f};
constexpr float kAttackForce = 20.0f;
// A little ahead of the feet, so a dash stops before an edge rather than past it. Walls count as
// surface for it and it looks down from above them: a dash leg ends on a wall's face, which is
// often just where the ground under it ends.
constexpr glm::vec3 kGroundProbe{0.0f, 2.0f, 0.25f};
constexpr std::uint32_t kGroundProbeMask = Mask::Ground | Mask::Reflect;
constexpr float kGroundProbeLength = 10.0f;
constexpr glm::vec3 kHand{0.3f, 1.0f, 0.3f};

glm::mat4 At(const glm::vec3& position, const glm::vec3& degrees = glm::vec3(0.0f)) {
    return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(glm::quat(glm::radians(degrees)));
}

// A dark suit with a red scarf and headband, facing +z; the face is sub-mesh 1. Everything stays
// inside the body capsule's height.
const std::shared_ptr<rn::Mesh>& BodyMesh() {
    static const std::shared_ptr<rn::Mesh> mesh = [] {
        constexpr glm::vec4 kSuit{0.12f, 0.12f, 0.16f, 1.0f};
        constexpr glm::vec4 kScarf{0.85f, 0.12f, 0.1f, 1.0f};
        constexpr glm::vec4 kBelt{0.32f, 0.32f, 0.36f, 1.0f};
        constexpr float kHeadY = 1.33f;
        rn::MeshBuilder builder;
        builder.SetSubMesh(0).SetColor(kSuit);
        for (const float side : {-1.0f, 1.0f}) {
            builder.SetPlacement(At({side * 0.12f, 0.4f, 0.0f})).AddCapsule(0.11f, 0.78f, 8, 3);
            builder.SetPlacement(At({side * 0.12f, 0.05f, 0.05f})).AddBox({0.17f, 0.1f, 0.3f});
            builder.SetPlacement(At({side * 0.36f, 0.98f, 0.02f}, {0.0f, 0.0f, side * 12.0f}))
                .AddCapsule(0.09f, 0.62f, 8, 3);
        }
        builder.SetPlacement(At({0.0f, 0.93f, 0.0f})).AddCapsule(0.27f, 0.76f, 12, 5);
        builder.SetPlacement(At({0.0f, kHeadY, 0.0f})).AddSphere(0.25f, 12, 8);
        builder.SetColor(kBelt).SetPlacement(At({0.0f, 0.78f, 0.0f})).AddCylinder(0.28f, 0.07f, 12);
        builder.SetColor(kScarf);
        builder.SetPlacement(At({0.0f, 1.13f, 0.0f})).AddCylinder(0.24f, 0.1f, 12);
        builder.SetPlacement(At({0.08f, 1.0f, -0.27f}, {-20.0f, 0.0f, -8.0f})).AddBox({0.12f, 0.3f, 0.03f});
        builder.SetPlacement(At({0.0f, kHeadY + 0.12f, 0.0f})).AddCylinder(0.255f, 0.06f, 12);
        for (const float side : {-1.0f, 1.0f}) {
            builder.SetPlacement(At({side * 0.06f, kHeadY + 0.05f, -0.3f}, {-35.0f, side * 20.0f, 0.0f}))
                .AddBox({0.05f, 0.2f, 0.02f});
        }
        builder.SetSubMesh(1)
            .SetColor(glm::vec4(1.0f))
            .SetPlacement(At({0.0f, kHeadY, 0.21f}))
            .AddBox({0.38f, 0.14f, 0.1f});
        return builder.Build("ninja");
    }();
    return mesh;
}

std::shared_ptr<rn::Material> Plain(const char* name, const glm::vec4& color) {
    auto material = std::make_shared<rn::Material>(&rn::Shader::Standard(), name);
    material->SetColor(color);
    return material;
}

rn::GameObject& Child(const char* name, rn::GameObject& parent, const glm::vec3& position) {
    rn::GameObject* child = rn::GameObject::Create(name, &parent.transform());
    child->SetLayer(Layer::Player);
    child->transform().SetLocalPosition(position);
    return *child;
}

rn::Template PuffTemplate() {
    return [] {
        rn::GameObject* puff = rn::GameObject::Create("Puff");
        puff->AddComponent<rn::ParticleSystem>(rn::ParticlePresets::Puff());
        return puff;
    };
}

}  // namespace

rn::Template NinjaTemplate() {
    return [] {
        rn::GameObject* ninja = rn::GameObject::Create("Ninja");
        ninja->SetTag(Tag::Player);
        ninja->SetLayer(Layer::Player);

        auto& body = ninja->AddComponent<rn::Rigidbody>();
        body.SetMass(kMass);
        body.SetConstraints(rn::RigidbodyConstraints::FreezeRotation);
        // A trigger: the ninja passes through everything and is held up by GroundDetector.
        auto& capsule = ninja->AddComponent<rn::CapsuleCollider>();
        capsule.SetRadius(kBodyRadius);
        capsule.SetHeight(kBodyHeight);
        capsule.SetCenter({0.0f, kBodyHeight / 2.0f, 0.0f});
        capsule.SetTrigger(true);

        auto& look = Child("Body", *ninja, glm::vec3(0.0f)).AddComponent<rn::SkinnedMeshRenderer>();
        look.SetMesh(BodyMesh());
        look.SetSharedMaterials(
            {Plain("ninja body", glm::vec4(1.0f)), Plain("ninja face", {0.93f, 0.80f, 0.68f, 1.0f})});

        auto& line = Child("AimLine", *ninja, glm::vec3(0.0f)).AddComponent<rn::LineRenderer>();
        line.SetStartWidth(kLineWidth);
        line.SetEndWidth(kLineWidth);
        line.SetUseWorldSpace(true);
        rn::GameObject& lineStart = Child("LineStartPoint", *ninja, kLineStart);

        rn::GameObject& attackVolume = Child("AttackVolume", *ninja, glm::vec3(0.0f));
        auto& volume = attackVolume.AddComponent<rn::BoxCollider>();
        volume.SetCenter(kAttackVolumeCenter);
        volume.SetSize(kAttackVolumeSize);
        volume.SetTrigger(true);
        attackVolume.AddComponent<AttackManager>().force = kAttackForce;

        rn::GameObject& probe = Child("GroundProbe", *ninja, kGroundProbe);
        rn::GameObject& hand = Child("Hand", *ninja, kHand);
        auto& dust = Child("Dust", *ninja, glm::vec3(0.0f))
                         .AddComponent<rn::ParticleSystem>(rn::ParticlePresets::Dust());

        auto& controller = ninja->AddComponent<PlayerController>();
        controller.lineRenderer = &line;
        controller.lineStartPoint = &lineStart;
        controller.reflectLayer = Mask::Reflect;
        controller.notReflectLayer = Mask::NotReflect;
        controller.kunaiLayer = Mask::Kunai;
        controller.rotationSpeedMob = kRotationSpeedMob;
        controller.rotationSpeedPC = kRotationSpeedPC;
        controller.verticalMoving = kVerticalMoving;
        controller.easeType = kDashEase;

        auto& grounding = ninja->AddComponent<GroundDetector>();
        grounding.rb = &body;
        grounding.col = &capsule;
        grounding.particle = &dust;
        grounding.puffTemplate = PuffTemplate();

        auto& groundProbe = ninja->AddComponent<CheckSurfaceBoundary>();
        groundProbe.point = &probe;
        groundProbe.ground = kGroundProbeMask;
        groundProbe.rayLength = kGroundProbeLength;

        auto& weapons = ninja->AddComponent<WeaponInstaller>();
        weapons.kunaiTemplate = KunaiTemplate();
        weapons.startPoint = &hand;
        weapons.bombTemplate = SmokeBombTemplate();
        AddNinjaEffects(*ninja, look, line);
        AddBlobShadow(*ninja, kShadowRadius);
        return ninja;
    };
}
