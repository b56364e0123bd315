/*
 * Assembles a guard from its setup record: physics, navigation agent, body mesh, sounds,
 * animation, alert meter and sight trigger, wired together by plain pointers. The body is
 * described as three boxes for legs, torso and head, and these also give the loose pieces their
 * mesh origins and colliders when the guard breaks. The broken bodies and the spirit go to the
 * controller as templates, functions that build their objects when called. Meshes and materials
 * are made on first use and kept for later guards. The sight object is created before the guard
 * and is parented to it and given its pointers at the very end.
 */
#include "game/scenes/GuardTemplate.h"

#include <array>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/camera/RotateCanvasTowardsCamera.h"
#include "game/content/CharacterMotions.h"
#include "game/content/EffectArt.h"
#include "game/content/EffectParticles.h"
#include "game/frame/Palette.h"
#include "game/content/SoundsContainer.h"
#include "game/enemies/EnemyAnimationManager.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemyDieSound.h"
#include "game/enemies/EnemySoundManager.h"
#include "game/enemies/PlayerDetector.h"
#include "game/enemies/WarningSignal.h"
#include "game/save/SaveController.h"
#include "game/scenes/CharacterEffects.h"
#include "game/frame/GameLayers.h"
#include "game/scenes/GroundMarks.h"

namespace {

// Tuning of a guard, all in one place. Heights are above its feet.
constexpr float kBodyRadius = 0.35f;
// Shared by the capsule and the navigation agent. The cap's top, at 1.73 + 0.25 = 1.98, stands
// just above it.
constexpr float kBodyHeight = 1.95f;
constexpr float kShadowRadius = 0.5f;
constexpr float kPatrolPathLift = 0.04f;  // just over the ground, under the sight's circle
constexpr float kPatrolPathWidth = 0.12f;
constexpr glm::vec4 kPatrolPathColor{1.0f, 1.0f, 1.0f, 0.3f};
constexpr float kAgentAcceleration = 12.0f;
constexpr float kAgentAngularSpeed = 360.0f;
constexpr float kMeterHeight = 2.35f;
constexpr glm::vec2 kMeterSize{1.0f, 0.16f};
constexpr float kMeterBorder = 0.03f;
constexpr glm::vec4 kMeterFrame{0.08f, 0.08f, 0.1f, 0.85f};
constexpr glm::vec4 kMeterFill{1.0f, 0.22f, 0.12f, 1.0f};
constexpr float kPieceMass = 1.0f;
constexpr glm::vec3 kSoulStart{0.0f, 1.2f, 0.0f};
constexpr glm::vec2 kSoulSize{0.8f, 1.0f};
constexpr glm::vec4 kSoulColor{0.75f, 0.92f, 1.0f, 0.85f};

constexpr glm::vec4 kUniform = Palette::kGuardUniform;
constexpr glm::vec4 kTrousers = Palette::kGuardTrousers;
constexpr glm::vec4 kBoots = Palette::kBoots;
constexpr glm::vec4 kBelt = Palette::kLeather;
constexpr glm::vec4 kBadge = Palette::kGoldPaint;
constexpr glm::vec4 kCap = Palette::kGuardCap;
constexpr glm::vec4 kSkin = Palette::kHands;
constexpr glm::vec4 kFace = Palette::kSkin;

// The parts a guard's body is made of (and breaks into), in the guard's frame.
enum PartBit : unsigned { kLegs = 1u, kTorso = 2u, kHead = 4u, kWhole = kLegs | kTorso | kHead };

// An axis-aligned box held as two corners. size() is positive only while min lies below max on
// each axis.
struct Box {
    glm::vec3 min;
    glm::vec3 max;
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
};

constexpr float kLegsTop = 0.9f;
constexpr float kTorsoTop = 1.5f;
constexpr float kHeadRadius = 0.25f;
// 1.5 + 0.25 - 0.02 = 1.73, so the head's box starts at 1.48 and dips 0.02 into the torso's,
// leaving no gap at the neck.
constexpr float kHeadCenter = kTorsoTop + kHeadRadius - 0.02f;

// Takes a single part. Whatever is neither legs nor torso, a combined mask included, gets the
// head's box, so combinations have to go through PartsBox.
Box PartBox(PartBit part) {
    switch (part) {
        case kLegs:
            return {{-0.24f, 0.0f, -0.2f}, {0.24f, kLegsTop, 0.2f}};
        case kTorso:
            return {{-kBodyRadius, kLegsTop, -0.25f}, {kBodyRadius, kTorsoTop, 0.25f}};
        default:
            return {{-kHeadRadius, kHeadCenter - kHeadRadius, -kHeadRadius},
                    {kHeadRadius, kHeadCenter + kHeadRadius, kHeadRadius}};
    }
}

// The smallest box round the chosen parts. It starts inside out, so the first part replaces both
// corners: torso with head gives y from 0.9 to 1.98. At least one part must be set, or the
// inverted box comes back with a size of -2e9.
Box PartsBox(unsigned parts) {
    Box box{glm::vec3(1e9f), glm::vec3(-1e9f)};
    for (PartBit part : {kLegs, kTorso, kHead}) {
        if (parts & part) {
            const Box one = PartBox(part);
            box.min = glm::min(box.min, one.min);
            box.max = glm::max(box.max, one.max);
        }
    }
    return box;
}

// Turns a shape about its own origin first and moves it afterwards, so the angle doesn't alter
// where it ends up.
glm::mat4 At(const glm::vec3& position, const glm::vec3& degrees = glm::vec3(0.0f)) {
    return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(glm::quat(glm::radians(degrees)));
}

// The chosen parts with `origin` (in the guard's frame) as the mesh's origin; the face is sub-mesh 1.
// Each part stays inside its box, which is also its piece's collider when the body breaks.
std::shared_ptr<rn::Mesh> PartsMesh(unsigned parts, const glm::vec3& origin) {
    rn::MeshBuilder builder;
    builder.SetSubMesh(0);
    // Trouser legs run from 0.47 - 0.43 = 0.04 up to 0.9, the top of the legs' box. The boots fill
    // 0 to 0.12 and so cover the lower ends.
    if (parts & kLegs) {
        for (const float side : {-1.0f, 1.0f}) {
            builder.SetColor(kTrousers)
                .SetPlacement(At(glm::vec3(side * 0.11f, 0.47f, 0.0f) - origin))
                .AddCylinder(0.1f, 0.86f, 8);
            builder.SetColor(kBoots)
                .SetPlacement(At(glm::vec3(side * 0.11f, 0.06f, 0.05f) - origin))
                .AddBox({0.16f, 0.12f, 0.28f});
        }
    }
    if (parts & kTorso) {
        // The centre is (0, 1.2, 0). Arms, badge, shoulder boards and hands are offset from it,
        // while belt and collar are measured from the torso's bottom and top.
        const glm::vec3 torso = PartBox(kTorso).center();
        builder.SetColor(kUniform)
            .SetPlacement(At(torso - origin))
            .AddCapsule(kBodyRadius - 0.08f, kTorsoTop - kLegsTop + 0.1f, 12, 5);
        // No colour is set here, so the arms keep the uniform's. Multiplying the 8 degrees by the
        // side mirrors the lean: both arms tilt in at the shoulder and out at the hand.
        for (const float side : {-1.0f, 1.0f}) {
            builder
                .SetPlacement(
                    At(torso + glm::vec3(side * 0.27f, 0.0f, 0.0f) - origin, {0.0f, 0.0f, side * 8.0f}))
                .AddCapsule(0.075f, 0.56f, 8, 3);
        }
        // A radius of 0.28 against the torso's 0.27 lets the belt show as a rim instead of sinking
        // into the body.
        builder.SetColor(kBelt)
            .SetPlacement(At(glm::vec3(0.0f, kLegsTop + 0.05f, 0.0f) - origin))
            .AddCylinder(kBodyRadius - 0.07f, 0.08f, 12);
        builder.SetColor(kBadge)
            .SetPlacement(At(torso + glm::vec3(-0.12f, 0.12f, kBodyRadius - 0.1f) - origin))
            .AddBox({0.08f, 0.08f, 0.04f});
        builder.SetColor(kBelt).SetPlacement(
            At(glm::vec3(0.0f, kLegsTop + 0.05f, kBodyRadius - 0.08f) - origin));
        builder.AddBox({0.1f, 0.08f, 0.04f});
        // Shirt collar, shoulder boards and hands.
        builder.SetColor(Palette::kPaper)
            .SetPlacement(At(glm::vec3(0.0f, kTorsoTop - 0.04f, 0.0f) - origin))
            .AddCylinder(0.14f, 0.06f, 10);
        for (const float side : {-1.0f, 1.0f}) {
            builder.SetColor(kCap)
                .SetPlacement(At(torso + glm::vec3(side * 0.2f, 0.22f, 0.0f) - origin))
                .AddBox({0.14f, 0.04f, 0.16f});
            builder.SetColor(kSkin)
                .SetPlacement(At(torso + glm::vec3(side * 0.3f, -0.23f, 0.0f) - origin))
                .AddSphere(0.065f, 8, 5);
        }
    }
    if (parts & kHead) {
        const glm::vec3 head{0.0f, kHeadCenter, 0.0f};
        builder.SetColor(kSkin).SetPlacement(At(head - origin)).AddSphere(kHeadRadius - 0.02f, 12, 8);
        // The cap: a crown that hides the whole top of the head (the game camera looks down on
        // it), a brim over the eyes and a badge on the crown's front.
        constexpr float kCrownBottom = 0.05f;
        // The crown reaches from 0.05 to 0.25 above the head's centre, ending level with the top
        // of the head's box. Its radius of 0.24 against the skull's 0.23 keeps the skin from
        // showing through.
        constexpr float kCrownTop = kHeadRadius;
        builder.SetColor(kCap)
            .SetPlacement(At(head + glm::vec3(0.0f, (kCrownBottom + kCrownTop) / 2.0f, 0.0f) - origin))
            .AddCylinder(kHeadRadius - 0.01f, kCrownTop - kCrownBottom, 12);
        builder.SetPlacement(At(head + glm::vec3(0.0f, 0.06f, 0.16f) - origin, {-8.0f, 0.0f, 0.0f}))
            .AddBox({0.34f, 0.03f, 0.18f});
        builder.SetColor(kBadge)
            .SetPlacement(At(head + glm::vec3(0.0f, 0.15f, kHeadRadius - 0.005f) - origin))
            .AddBox({0.07f, 0.06f, 0.03f});
        // The face: a band across the front of the head.
        builder.SetSubMesh(1)
            .SetColor(glm::vec4(1.0f))
            .SetPlacement(At(head + glm::vec3(0.0f, -0.04f, kHeadRadius - 0.07f) - origin))
            .AddBox({0.34f, 0.13f, 0.1f});
    }
    return builder.Build("guard");
}

// Keeps one mesh for each combination of parts. The whole body has its origin at the feet, like
// the guard's root, while a piece has it at the centre of its own box so that it tumbles about its
// middle. References handed out stay valid as the map grows, because a std::map doesn't move its
// entries.
const std::shared_ptr<rn::Mesh>& PieceMesh(unsigned parts) {
    static std::map<unsigned, std::shared_ptr<rn::Mesh>> made;
    // A first request inserts a null pointer here, which the test below takes as the sign to build
    // the mesh.
    auto& mesh = made[parts];
    if (!mesh) {
        mesh = PartsMesh(parts, parts == kWhole ? glm::vec3(0.0f) : PartsBox(parts).center());
    }
    return mesh;
}

std::shared_ptr<rn::Material> Plain(const char* name, const glm::vec4& color) {
    auto material = std::make_shared<rn::Material>(&rn::Shader::Standard(), name);
    material->SetColor(color);
    return material;
}

// The order must match the sub-mesh numbers: body first, face second. The body's material is white
// so that the colours stored in the mesh come through, whereas the face's mesh is white and takes
// its colour from the material.
const std::vector<std::shared_ptr<rn::Material>>& GuardMaterials() {
    static const std::vector<std::shared_ptr<rn::Material>> materials = {Plain("guard body", glm::vec4(1.0f)),
                                                                         Plain("guard face", kFace)};
    return materials;
}

rn::GameObject& Child(const char* name, rn::GameObject& parent, const glm::vec3& position, int layer) {
    rn::GameObject* child = rn::GameObject::Create(name, &parent.transform());
    child->SetLayer(layer);
    child->transform().SetLocalPosition(position);
    return *child;
}

// A guard knocked apart: each piece falls and tumbles on its own rigid body.
rn::Template BrokenGuardTemplate(std::vector<unsigned> pieces) {
    // The list of masks is copied into the lambda, so the template stays usable after this
    // function has returned.
    return [pieces] {
        rn::GameObject* broken = rn::GameObject::Create("BrokenGuard");
        for (unsigned parts : pieces) {
            const Box box = PartsBox(parts);
            // The piece's mesh was built round this same centre, so it starts exactly where it sat
            // on the standing guard. Torso with head, for example, goes to y = (0.9 + 1.98) / 2 =
            // 1.44.
            rn::GameObject& piece = Child("Piece", *broken, box.center(), Layer::Default);
            auto& look = piece.AddComponent<rn::MeshRenderer>();
            look.SetMesh(PieceMesh(parts));
            look.SetSharedMaterials(GuardMaterials());
            AddBrokenBodyFace(piece);
            // The piece's origin is already the middle of its box, so a size is enough. For the
            // legs that is 0.48 by 0.9 by 0.4.
            piece.AddComponent<rn::BoxCollider>().SetSize(box.size());
            // Pieces weigh the same whatever their size, a head alone as much as a torso with its
            // head.
            piece.AddComponent<rn::Rigidbody>().SetMass(kPieceMass);
        }
        return broken;
    };
}

rn::Template SpiritTemplate() {
    return [] {
        rn::GameObject* spirit = rn::GameObject::Create("Spirit");
        auto& audio = spirit->AddComponent<rn::AudioSource>();
        // Soul and coins are separate children of the root, so the soul can move without dragging
        // the coin burst along.
        rn::GameObject& soul = Child("Soul", *spirit, kSoulStart, Layer::Default);
        auto& sprite = soul.AddComponent<rn::SpriteRenderer>();
        sprite.SetSprite(EffectArt::Spirit());
        sprite.SetSize(kSoulSize);
        sprite.SetColor(kSoulColor);
        Child("Coins", *spirit, kSoulStart, Layer::Default)
            .AddComponent<rn::ParticleSystem>(EffectParticles::CoinBurst());
        auto& dieSound = spirit->AddComponent<EnemyDieSound>();
        dieSound.sfxAudio = &audio;
        dieSound.soulTransform = &soul;
        dieSound.sounds = &SoundsContainer::Shared();
        return spirit;
    };
}

rn::Image& MeterImage(const char* name, rn::GameObject& canvas, float inset, const glm::vec4& color) {
    rn::GameObject* object = rn::GameObject::Create(name, &canvas.transform());
    rn::RectTransform& layout = rn::RequireRectTransform(*object);
    layout.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    layout.SetSizeDelta(glm::vec2(-2.0f * inset));
    auto& image = object->AddComponent<rn::Image>();
    image.SetColor(color);
    // The meter only displays, so it must not take pointer hits meant for what lies behind it.
    image.SetRaycastTarget(false);
    return image;
}

// Carries the two images from MakeAlertMeter to the warning signal. The canvas's child objects
// hold the images; these are plain pointers to them.
struct AlertMeter {
    rn::Image* frame;
    rn::Image* fill;
};

// A small world-space canvas over the head, turned to the camera; the fill starts empty and hidden.
AlertMeter MakeAlertMeter(rn::GameObject& guard) {
    rn::GameObject& canvasObject = Child("AlertMeter", guard, {0.0f, kMeterHeight, 0.0f}, Layer::UI);
    rn::RequireRectTransform(canvasObject).SetSizeDelta(kMeterSize);
    canvasObject.AddComponent<rn::Canvas>().SetRenderMode(rn::RenderMode::WorldSpace);
    canvasObject.AddComponent<RotateCanvasTowardsCamera>();
    rn::Image& frame = MeterImage("Frame", canvasObject, 0.0f, kMeterFrame);
    rn::Image& fill = MeterImage("Fill", canvasObject, kMeterBorder, kMeterFill);
    // With this type the amount, from 0 to 1, uncovers the bar from its left edge. At 0.5 it would
    // show 0.47 of its 0.94 width.
    fill.SetType(rn::Image::Type::Filled);
    fill.SetFillMethod(rn::FillMethod::Horizontal);
    fill.SetFillOrigin(rn::FillOrigin::Left);
    fill.SetFillAmount(0.0f);
    fill.SetEnabled(false);
    return {&frame, &fill};
}

// A patrol's walk, drawn faintly on the ground, so its timing can be read before the ninja is dropped.
// Fixed in the world: the guard walks along it, it does not walk with the guard.
void AddPatrolPath(rn::GameObject& guard, const GuardSetup& setup) {
    const float yaw = glm::radians(setup.rotation);
    // A rotation of 0 faces +z and one of 90 degrees faces +x.
    const glm::vec3 facing{std::sin(yaw), 0.0f, std::cos(yaw)};
    const glm::vec3 start{setup.position.x, setup.position.y + kPatrolPathLift, setup.position.z};
    // The walk lies behind the guard's starting pose. A guard at x = 2 turned 90 degrees with a
    // patrol distance of 4 gets a line from x = 2 to x = -2.
    const std::array<glm::vec3, 2> ends{start, start - facing * setup.patrolDistance};
    // Parenting ties the line's lifetime to the guard's, while its points are given in world
    // coordinates.
    auto& path = rn::GameObject::Create("PatrolPath", &guard.transform())->AddComponent<rn::LineRenderer>();
    path.SetUseWorldSpace(true);
    path.SetPositions(ends);
    path.SetStartWidth(kPatrolPathWidth);
    path.SetEndWidth(kPatrolPathWidth);
    path.SetStartColor(kPatrolPathColor);
    path.SetEndColor(kPatrolPathColor);
}

}  // namespace

// Parts are created before whatever takes their address, so most wiring is done in one pass. The
// detector is the exception: it exists from the start but gets its pointers last, when controller
// and warning are there.
rn::GameObject* MakeGuard(const GuardSetup& setup) {
    // The sight is made first so that it is enabled first: when the smoke ends, it clears the
    // hidden flag before the guard's meter asks for it.
    rn::GameObject* sightObject = rn::GameObject::Create("Sight");
    // The pointer's ray meets the sphere on this layer, which is what refuses placing the ninja
    // within a guard's sight.
    sightObject->SetLayer(Layer::Blocked);
    auto& sight = sightObject->AddComponent<rn::SphereCollider>();
    sight.SetTrigger(true);
    // The record is announced again when the level starts; until then the live one holds.
    sight.SetRadius(SaveController::saveObject.stealthDistance);
    auto& detector = sightObject->AddComponent<PlayerDetector>();

    rn::GameObject* guard = rn::GameObject::Create("Guard");
    guard->SetTag(Tag::Enemy);
    guard->SetLayer(Layer::Enemy);
    guard->transform().SetPosition(setup.position);
    guard->transform().SetEulerAngles({0.0f, setup.rotation, 0.0f});

    // Kinematic, so the navigation agent moves the guard and gravity or collisions do not.
    guard->AddComponent<rn::Rigidbody>().SetKinematic(true);
    auto& capsule = guard->AddComponent<rn::CapsuleCollider>();
    capsule.SetRadius(kBodyRadius);
    capsule.SetHeight(kBodyHeight);
    // The root stands at the feet, so the capsule is raised by half its height, 0.975, to rest on
    // the ground.
    capsule.SetCenter({0.0f, kBodyHeight / 2.0f, 0.0f});

    auto& agent = guard->AddComponent<rn::NavMeshAgent>();
    // The agent gets the capsule's own radius and height, so the room it plans paths for is the
    // room the body takes up. Change them together.
    agent.radius = kBodyRadius;
    agent.height = kBodyHeight;
    agent.speed = setup.moveSpeed;
    agent.acceleration = kAgentAcceleration;
    agent.angularSpeed = kAgentAngularSpeed;

    // The whole-body mesh has its origin at the feet, so the child needs no offset from the root.
    auto& look = Child("Body", *guard, glm::vec3(0.0f), Layer::Enemy).AddComponent<rn::SkinnedMeshRenderer>();
    look.SetMesh(PieceMesh(kWhole));
    look.SetSharedMaterials(GuardMaterials());

    auto& voice = guard->AddComponent<rn::AudioSource>();
    auto& sound = guard->AddComponent<EnemySoundManager>();
    sound.voiseAudio = &voice;
    sound.sounds = &SoundsContainer::Shared();
    auto& animator = guard->AddComponent<rn::Animator>();
    // The motions are given the body child's name as read from the object, so renaming that child
    // needs no second edit here.
    animator.SetController(GuardMotions(look.gameObject().name()));
    auto& animation = guard->AddComponent<EnemyAnimationManager>();
    animation.animator = &animator;
    animation.enemySound = &sound;

    auto& controller = guard->AddComponent<EnemyController>();
    // Two ways to fall apart, into two pieces or three. In each the masks add up to the whole body
    // with no part repeated: 6 + 1 = 7 and 4 + 2 + 1 = 7.
    controller.body = {BrokenGuardTemplate({kTorso | kHead, kLegs}),
                       BrokenGuardTemplate({kHead, kTorso, kLegs})};
    controller.spirit = SpiritTemplate();
    controller.animationManager = &animation;
    AddGuardFace(*guard, look, controller);
    AddBlobShadow(*guard, kShadowRadius);
    AddSightZone(sight, controller);

    const AlertMeter meter = MakeAlertMeter(*guard);
    auto& warning = guard->AddComponent<WarningSignal>();
    warning.enemyAnimation = &animation;
    warning.enemySound = &sound;
    warning.enemyController = &controller;
    warning.agent = &agent;
    // The fill is the part that grows, and the frame is the backing round it. Swapping the two
    // would drive the wrong image.
    warning.image = meter.fill;
    warning.rootImage = meter.frame;
    warning.patrolDistance = setup.patrolDistance;
    warning.stopDist = setup.stopDist;
    warning.runSpeed = setup.runSpeed;
    warning.moveSpeed = setup.moveSpeed;
    warning.fillSpeed = setup.fillSpeed;
    // The level's value is cast straight across, so both sides must number the behaviours alike.
    // Reordering one alone would silently give guards another behaviour.
    warning.tipe = static_cast<WarningSignal::EmenyTipe>(setup.behaviour);
    if (warning.tipe == WarningSignal::EmenyTipe::Patrol) {
        AddPatrolPath(*guard, setup);
    }

    // Passing false keeps the local transform instead of the world one. The sight was never moved,
    // so its untouched local position lands it on the guard's root; keeping the world position
    // would leave it at the scene's origin.
    sightObject->transform().SetParent(&guard->transform(), false);
    detector.enemyController = &controller;
    detector.warning = &warning;
    detector.rootObj = guard;
    detector.trigger = &sight;
    return guard;
}
