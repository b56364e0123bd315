#include "game/scenes/NinjaTemplate.h"

#include <memory>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "game/content/EffectParticles.h"
#include "game/content/NinjaFigure.h"
#include "game/player/AttackManager.h"
#include "game/player/CheckSurfaceBoundary.h"
#include "game/player/GroundDetector.h"
#include "game/player/PlayerController.h"
#include "game/player/WeaponInstaller.h"
#include "game/scenes/CharacterEffects.h"
#include "game/frame/GameLayers.h"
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
        look.SetMesh(NinjaFigureMesh());
        look.SetSharedMaterials(NinjaFigureMaterials());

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
                         .AddComponent<rn::ParticleSystem>(EffectParticles::LandingDust());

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
