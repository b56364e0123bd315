/*
 * Builds the level's hazards, gems and removal volumes entirely in code, from coloured primitives,
 * trigger volumes, sounds and particles. MakeTrap picks a builder by kind. Each builder makes a
 * root, adds the trigger volume and the visible parts, then the gameplay component, and last fills
 * that component's fields with pointers to the parts just made. Effects that appear later, such as
 * an explosion, are handed over as templates: functions that make a fresh object on each call. The
 * switch and gem meshes, the glow texture and the gem material are made once and shared, while the
 * other meshes are built for each trap.
 */
#include "game/scenes/TrapTemplates.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureBuilder.h"
#include "game/content/EffectArt.h"
#include "game/content/EffectParticles.h"
#include "game/frame/Palette.h"
#include "game/content/SoundsContainer.h"
#include "game/enemies/ElectricTrap.h"
#include "game/enemies/Terminator.h"
#include "game/enemies/Trap.h"
#include "game/enemies/TreasureObject.h"
#include "game/frame/GameLayers.h"
#include "game/scenes/PropParts.h"

namespace {

using PropParts::Rgb;

// Tuning and sizes of the traps, all in one place. Volumes reach above the height the kunai flies
// at, so a throw along the ground meets them.
constexpr glm::vec3 kSmallVolumeCenter{0.0f, 0.5f, 0.0f};
// The box stands on the ground because its centre is at half its height: 0.5 of 1.0 fills heights
// 0 to 1. A new height needs a new centre too, and the switch's pair below keeps the same rule
// with 0.6 and 1.2.
constexpr glm::vec3 kSmallVolumeSize{0.9f, 1.0f, 0.9f};
constexpr float kGridVolumeHeight = 1.0f;
constexpr glm::vec3 kSwitchVolumeCenter{0.0f, 0.6f, 0.0f};
constexpr glm::vec3 kSwitchVolumeSize{1.0f, 1.2f, 1.0f};
constexpr float kSwitchBuzzVolume = 0.6f;
constexpr float kGridBuzzVolume = 0.8f;
constexpr float kGemHeight = 0.7f;
// Around kGemHeight this sphere spans heights 0.1 to 1.3, so it stays clear of the ground.
constexpr float kGemVolumeRadius = 0.6f;
constexpr float kGemGlowSize = 1.3f;
constexpr float kGemPoolSize = 1.4f;
// The delays after which an explosion and a gem burst destroy themselves. Particles still alive by
// then go with them, so a longer effect needs a larger value.
constexpr float kExplosionLifetime = 1.5f;
constexpr float kGemBurstLifetime = 1.5f;
constexpr float kArcStartWidth = 0.4f;
constexpr float kArcEndWidth = 0.3f;

constexpr float kJawRadius = 0.42f;
constexpr int kJawSegments = 7;
constexpr float kJawRest = 0.03f;  // the hinge's height above the ground
// The gap aimed at between bars; GridBarsMesh stretches or narrows it so that the outer bars lie
// on the field's edges.
constexpr float kGridBarSpacing = 0.5f;
constexpr float kGridBarHeight = 0.07f;

using Palette::kIron;
using Palette::kSteel;
const glm::vec4 kRust = Rgb(160, 92, 48);
const glm::vec4 kBombBlack = Rgb(34, 34, 44);
const glm::vec4 kFuse = Rgb(214, 190, 140);
using Palette::kCurrent;
const glm::vec4 kPostGrey = Rgb(64, 66, 74);
using Palette::kWarningYellow;
const glm::vec4 kCabinet = Rgb(112, 126, 140);
const glm::vec4 kLeverRed = Rgb(214, 40, 40);
using Palette::kGem;

glm::mat4 At(const glm::vec3& position) {
    return glm::translate(glm::mat4(1.0f), position);
}

// The turn is multiplied on the right, so it acts before the placement moves the shape: the shape
// turns about its own origin and stays where it was put.
glm::mat4 Turned(const glm::mat4& placement, float degrees, const glm::vec3& axis) {
    return glm::rotate(placement, glm::radians(degrees), axis);
}

// One half of the jaws, lying open on the side `side` (-1 left, +1 right) of the hinge along z,
// big teeth standing up and leaning in, so that turning it about z closes it over the middle.
std::shared_ptr<rn::Mesh> JawMesh(float side) {
    rn::MeshBuilder builder;
    const float step = glm::pi<float>() / kJawSegments;
    // The chord across one step of the half circle, 2 * 0.42 * sin(12.9 degrees) = 0.187, plus
    // 0.02 so that neighbouring pieces overlap at the corners instead of leaving gaps.
    const float length = 2.0f * kJawRadius * std::sin(step / 2.0f) + 0.02f;
    for (int i = 0; i < kJawSegments; ++i) {
        // The angle is taken at the middle of each step, so the pieces run from -77 to +77 degrees
        // with the fourth at 0, farthest from the hinge. The cosine stays positive throughout,
        // which keeps the whole jaw on its own side.
        const float angle = -glm::half_pi<float>() + (i + 0.5f) * step;
        const glm::vec3 along{side * kJawRadius * std::cos(angle), 0.03f, kJawRadius * std::sin(angle)};
        // Lays the box's long z axis along the arc's tangent, which is (-side * sin, cos) in x and
        // z. At angle 0 the yaw is 0 and the piece is parallel to the hinge.
        const float yaw = std::atan2(-side * std::sin(angle), std::cos(angle));
        builder.SetColor(kIron)
            .SetPlacement(glm::rotate(At(along), yaw, glm::vec3(0, 1, 0)))
            .AddBox({0.07f, 0.06f, length});
        // The tooth leans toward the middle, the way the jaw closes.
        const glm::vec3 inward = glm::normalize(glm::vec3(-along.x, 0.0f, -along.z));
        const glm::vec3 lean = glm::cross(glm::vec3(0, 1, 0), inward);
        builder.SetColor(kSteel)
            .SetPlacement(
                glm::rotate(At(along * 0.95f + glm::vec3(0.0f, 0.1f, 0.0f)), glm::radians(-25.0f), lean))
            .AddCone(0.045f, 0.14f, 4);
    }
    return builder.Build(side < 0.0f ? "bear trap left jaw" : "bear trap right jaw");
}

// The hinge bar, the round trigger pan in the middle, and a chain to a stake in the ground.
std::shared_ptr<rn::Mesh> BearTrapBaseMesh() {
    rn::MeshBuilder builder;
    builder.SetColor(kIron)
        .SetPlacement(At({0.0f, 0.015f, 0.0f}))
        .AddBox({0.08f, 0.03f, 2.0f * kJawRadius + 0.06f});
    builder.SetColor(kRust).SetPlacement(At({0.0f, 0.03f, 0.0f})).AddCylinder(0.17f, 0.04f, 12);
    // The builder's colour holds until it is set again, so this iron covers the four links and the
    // stake after them.
    builder.SetColor(kIron);
    for (int link = 0; link < 4; ++link) {
        // The links start 0.1 beyond the jaws' radius, at z 0.52, and follow every 0.09 up to
        // 0.79, with the stake at 0.90. Square and flat links alternate so that the row reads as a
        // chain.
        const float z = kJawRadius + 0.1f + 0.09f * link;
        builder.SetPlacement(At({0.0f, 0.02f, z}))
            .AddBox(link % 2 == 0 ? glm::vec3(0.03f, 0.03f, 0.09f) : glm::vec3(0.06f, 0.02f, 0.07f));
    }
    builder.SetPlacement(At({0.0f, 0.05f, kJawRadius + 0.48f})).AddCylinder(0.04f, 0.1f, 6);
    return builder.Build("bear trap base");
}

// The origin is at ground level: the ball's centre is raised by its radius, 0.36, so that it rests
// on the ground. MakeBomb places the sparks to match the fuse here, so moving the fuse means
// moving them as well.
std::shared_ptr<rn::Mesh> BombMesh() {
    rn::MeshBuilder builder;
    builder.SetColor(kBombBlack).SetPlacement(At({0.0f, 0.36f, 0.0f})).AddSphere(0.36f, 14, 8);
    builder.SetColor(kIron).SetPlacement(At({0.0f, 0.74f, 0.0f})).AddCylinder(0.1f, 0.08f, 10);
    builder.SetColor(kFuse)
        .SetPlacement(Turned(At({0.03f, 0.86f, 0.0f}), -20.0f, {0, 0, 1}))
        .AddCylinder(0.022f, 0.18f, 6);
    return builder.Build("bomb");
}

// The field is size.x wide along x and size.y long along z. Since the shape depends on the level's
// size, the mesh is built for each grid and not kept in a static.
std::shared_ptr<rn::Mesh> GridBarsMesh(const glm::vec2& size) {
    rn::MeshBuilder builder;
    builder.SetColor(kCurrent);
    // One bar more than there are gaps: a length of 3.0 gives 6 gaps and 7 bars 0.5 apart, and 3.2
    // also gives 7 bars, now 0.533 apart. The minimum of 2 puts a bar on both edges of a very
    // small field and keeps the division by acrossX - 1 from being by zero.
    const int acrossX = std::max(2, static_cast<int>(std::lround(size.y / kGridBarSpacing)) + 1);
    for (int i = 0; i < acrossX; ++i) {
        // The product is already a float when it is divided, so no fraction is lost; the first and
        // last bars land on the two edges.
        const float z = -size.y / 2.0f + size.y * i / (acrossX - 1);
        builder.SetPlacement(At({0.0f, kGridBarHeight, z})).AddBox({size.x, 0.04f, 0.04f});
    }
    const int acrossZ = std::max(2, static_cast<int>(std::lround(size.x / kGridBarSpacing)) + 1);
    for (int i = 0; i < acrossZ; ++i) {
        const float x = -size.x / 2.0f + size.x * i / (acrossZ - 1);
        builder.SetPlacement(At({x, kGridBarHeight, 0.0f})).AddBox({0.04f, 0.04f, size.y});
    }
    return builder.Build("electric grid bars");
}

// Corner posts 0.4 high, each with a slightly wider cap from 0.40 to 0.46. They are a mesh apart
// from the bars, so that MakeGrid can give the bars the glowing material and hand them to the trap
// alone.
std::shared_ptr<rn::Mesh> GridPostsMesh(const glm::vec2& size) {
    rn::MeshBuilder builder;
    for (const float x : {-size.x / 2.0f, size.x / 2.0f}) {
        for (const float z : {-size.y / 2.0f, size.y / 2.0f}) {
            builder.SetColor(kPostGrey).SetPlacement(At({x, 0.2f, z})).AddBox({0.1f, 0.4f, 0.1f});
            builder.SetColor(kWarningYellow).SetPlacement(At({x, 0.43f, z})).AddBox({0.13f, 0.06f, 0.13f});
        }
    }
    return builder.Build("electric grid posts");
}

// A grey cabinet with a lightning sign on its front (+z) and a red lever on its side.
std::shared_ptr<rn::Mesh> SwitchMesh() {
    // Built on the first call and then shared by every switch, as the shape takes nothing from the
    // setup.
    static const std::shared_ptr<rn::Mesh> mesh = [] {
        rn::MeshBuilder builder;
        builder.SetColor(kPostGrey).SetPlacement(At({0.0f, 0.04f, 0.0f})).AddBox({0.8f, 0.08f, 0.5f});
        builder.SetColor(kCabinet).SetPlacement(At({0.0f, 0.55f, 0.0f})).AddBox({0.7f, 0.94f, 0.4f});
        // Centred at z 0.205 and 0.02 thick, the sign stands out a little from the cabinet's front
        // at 0.2. The bolt goes on the sign's face at 0.215, so neither is buried in what lies
        // behind it.
        builder.SetColor(kWarningYellow)
            .SetPlacement(At({0.0f, 0.62f, 0.205f}))
            .AddBox({0.42f, 0.42f, 0.02f});
        // Drawn in the x-z plane, then stood up on the sign: the outline's z becomes the sign's -y.
        const std::vector<glm::vec2> bolt{{0.05f, -0.15f}, {-0.08f, 0.02f}, {0.0f, 0.02f},
                                          {-0.05f, 0.15f}, {0.08f, -0.03f}, {0.01f, -0.03f}};
        builder.SetColor(kBombBlack)
            .SetPlacement(Turned(At({0.0f, 0.62f, 0.215f}), 90.0f, {1, 0, 0}))
            .AddExtrusion(bolt, 0.01f);
        builder.SetColor(kIron).SetPlacement(At({0.39f, 0.66f, 0.0f})).AddBox({0.05f, 0.32f, 0.05f});
        builder.SetColor(kLeverRed).SetPlacement(At({0.39f, 0.84f, 0.0f})).AddSphere(0.06f, 8, 5);
        return builder.Build("power switch");
    }();
    return mesh;
}

// A cut gem: a flat table on a short crown over a deep pointed base, so its facets catch the light.
std::shared_ptr<rn::Mesh> GemMesh() {
    static const std::shared_ptr<rn::Mesh> mesh = [] {
        // The parts meet end to end: the base fills -0.5 to 0, the crown 0 to 0.14 and the table
        // 0.14 to 0.18. The half turn about x points the cone down, and with the gem at kGemHeight
        // its tip hangs 0.2 above the ground.
        rn::MeshBuilder builder;
        builder.SetColor(Rgb(190, 250, 255))
            .SetPlacement(At({0.0f, 0.16f, 0.0f}))
            .AddCylinder(0.2f, 0.04f, 8);
        builder.SetColor(kGem).SetPlacement(At({0.0f, 0.07f, 0.0f})).AddCylinder(0.36f, 0.14f, 8);
        builder.SetColor(Rgb(30, 170, 196))
            .SetPlacement(Turned(At({0.0f, -0.25f, 0.0f}), 180.0f, {1, 0, 0}))
            .AddCone(0.36f, 0.5f, 8);
        return builder.Build("gem");
    }();
    return mesh;
}

// A soft glow round the gem and a pool of its light on the ground, so treasure is found at a glance.
void AddGemGlow(rn::GameObject& treasure, rn::GameObject& gem) {
    static const std::shared_ptr<rn::Texture> glow = rn::TextureBuilder::SoftCircle(64, 0.0f);
    // The halo is a child of the gem and moves with it, while the pool below hangs from the root
    // and so keeps its place on the ground.
    auto& halo = rn::GameObject::Create("Glow", &gem.transform())->AddComponent<rn::SpriteRenderer>();
    halo.SetSprite(glow);
    halo.SetSize(glm::vec2(kGemGlowSize));
    halo.SetColor(glm::vec4(glm::vec3(kGem), 0.45f));
    rn::GameObject* pool = rn::GameObject::Create("LightPool", &treasure.transform());
    // Raised slightly, because two surfaces at the same height would flicker through each other.
    pool->transform().SetLocalPosition({0.0f, 0.02f, 0.0f});
    pool->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    auto& spot = pool->AddComponent<rn::SpriteRenderer>();
    // With billboarding off, the sprite keeps the quarter turn that lays it flat instead of facing
    // the camera.
    spot.SetBillboard(false);
    spot.SetSprite(glow);
    spot.SetSize(glm::vec2(kGemPoolSize));
    spot.SetColor(glm::vec4(glm::vec3(kGem), 0.5f));
}

// One material, made on first use and handed to every gem. Its emission is added to the light that
// falls on the gem, so the colour does not go dark in shade.
const std::shared_ptr<rn::Material>& GemMaterial() {
    static const std::shared_ptr<rn::Material> material = [] {
        auto made = std::make_shared<rn::Material>(&rn::Shader::Standard(), "gem");
        made->SetColor("_EmissionColor", Rgb(20, 70, 96));
        return made;
    }();
    return material;
}

// The returned function makes a new explosion on each call, already due to destroy itself, so the
// caller has nothing to clean up.
rn::Template ExplosionTemplate() {
    return [] {
        rn::GameObject* explosion = rn::GameObject::Create("Explosion");
        explosion->AddComponent<rn::ParticleSystem>(rn::ParticlePresets::Explosion());
        rn::Destroy(explosion, kExplosionLifetime);
        return explosion;
    };
}

// The lifetime is set inside the function, so it counts from the making of each burst and not from
// the making of the treasure.
rn::Template GemBurstTemplate() {
    return [] {
        rn::GameObject* burst = rn::GameObject::Create("GemBurst");
        burst->AddComponent<rn::ParticleSystem>(EffectParticles::GemBurst());
        rn::Destroy(burst, kGemBurstLifetime);
        return burst;
    };
}

// Gives an arc its look but no points. Whoever calls the template sets those, in world
// coordinates, and also decides when the arc goes, since no lifetime is set here.
rn::Template ArcTemplate() {
    return [] {
        rn::GameObject* arc = rn::GameObject::Create("ElectricArc");
        auto& line = arc->AddComponent<rn::LineRenderer>();
        line.SetUseWorldSpace(true);
        // Repeats the texture along the line, so that a long arc is not a short one stretched.
        line.SetTextureMode(rn::LineTextureMode::Tile);
        line.material().SetMainTexture(EffectArt::ElectricArc());
        line.SetStartWidth(kArcStartWidth);
        line.SetEndWidth(kArcEndWidth);
        line.SetStartColor(Rgb(235, 245, 255));
        line.SetEndColor(kCurrent);
        return arc;
    };
}

// Both electric traps use the same clip: the grid's plays through once, the switch's repeats until
// it is stopped. The source belongs to the trap object, so the reference is good as long as that
// object lives.
rn::AudioSource& Buzz(rn::GameObject& trap, bool loop, float volume) {
    auto& buzz = trap.AddComponent<rn::AudioSource>();
    buzz.SetClip(SoundsContainer::Shared().enemyElectrocuted);
    buzz.SetLoop(loop);
    buzz.SetVolume(volume);
    return buzz;
}

// Shared by the bear trap and the bomb. The caller fills in what only one kind has, the jaws or
// the explosion template, after this returns, so nothing that runs while the component is being
// added can read those fields.
Trap& AddTrap(rn::GameObject& root, Trap::TrupTipe tipe) {
    PropParts::Trigger(root, kSmallVolumeCenter, kSmallVolumeSize, Layer::Trap);
    auto& trap = root.AddComponent<Trap>();
    trap.trupTipe = tipe;
    return trap;
}

rn::GameObject* Root(const char* name, const TrapSetup& setup) {
    return PropParts::Root(name, setup.position, setup.rotation);
}

rn::GameObject* MakeBearTrap(const TrapSetup& setup) {
    rn::GameObject& root = *Root("BearTrap", setup);
    PropParts::Look("Base", root, BearTrapBaseMesh());
    rn::GameObject& left = PropParts::Look("JawLeft", root, JawMesh(-1.0f));
    rn::GameObject& right = PropParts::Look("JawRight", root, JawMesh(1.0f));
    // Each jaw is modelled around the hinge, so its object's origin lies on the hinge line and a
    // turn about local z swings it. Without a turn it lies open.
    left.transform().SetLocalPosition({0.0f, kJawRest, 0.0f});
    right.transform().SetLocalPosition({0.0f, kJawRest, 0.0f});
    Trap& trap = AddTrap(root, Trap::TrupTipe::TrapBear);
    trap.trap_l = &left;
    trap.trap_R = &right;
    return &root;
}

rn::GameObject* MakeBomb(const TrapSetup& setup) {
    rn::GameObject& root = *Root("Bomb", setup);
    PropParts::Look("Bomb", root, BombMesh());
    rn::GameObject* fuse = rn::GameObject::Create("Fuse", &root.transform());
    // The upper end of the fuse: from its middle at (0.03, 0.86), half its length of 0.18 at a
    // slant of 20 degrees leads to about (0.06, 0.945).
    fuse->transform().SetLocalPosition({0.06f, 0.96f, 0.0f});
    fuse->AddComponent<rn::ParticleSystem>(EffectParticles::FuseSparks());
    AddTrap(root, Trap::TrupTipe::Bomb).explTemplate = ExplosionTemplate();
    return &root;
}

// Sets what grid and switch have in common. The caller still has to set the kind, the sound, and
// either the bars or the arc template.
ElectricTrap& AddElectricTrap(rn::GameObject& root, const TrapSetup& setup) {
    auto& trap = root.AddComponent<ElectricTrap>();
    trap.enemyLayer = Mask::Enemy;
    trap.detectionRadius = setup.detectionRadius;
    trap.trapDuration = setup.trapDuration;
    return trap;
}

rn::GameObject* MakeGrid(const TrapSetup& setup) {
    rn::GameObject& root = *Root("ElectricGrid", setup);
    PropParts::Trigger(root, {0.0f, kGridVolumeHeight / 2.0f, 0.0f},
                       {setup.size.x, kGridVolumeHeight, setup.size.y}, Layer::Trap);
    PropParts::Look("Posts", root, GridPostsMesh(setup.size));
    // The bars and the sparks under them form the one object the trap holds as its grid. The posts
    // are a sibling, so moving or hiding the grid leaves them standing.
    rn::GameObject& grid = PropParts::Look("grid", root, GridBarsMesh(setup.size), PropParts::Glow());
    rn::GameObject* sparks = rn::GameObject::Create("Sparks", &grid.transform());
    sparks->transform().SetLocalPosition({0.0f, kGridBarHeight, 0.0f});
    sparks->AddComponent<rn::ParticleSystem>(EffectParticles::GridSparks(setup.size));
    ElectricTrap& trap = AddElectricTrap(root, setup);
    trap.electricTrapTipe = ElectricTrap::ElectricTrapTipe::TrapPlayer;
    trap.grid = &grid;
    trap.audioSource = &Buzz(root, false, kGridBuzzVolume);
    return &root;
}

// Unlike the grid, the switch does not read setup.size: its box and look are fixed, and only the
// place, the detection radius and the duration differ between switches.
rn::GameObject* MakeSwitch(const TrapSetup& setup) {
    rn::GameObject& root = *Root("PowerSwitch", setup);
    PropParts::Trigger(root, kSwitchVolumeCenter, kSwitchVolumeSize, Layer::Trap);
    PropParts::Look("Cabinet", root, SwitchMesh());
    ElectricTrap& trap = AddElectricTrap(root, setup);
    trap.electricTrapTipe = ElectricTrap::ElectricTrapTipe::TrapEnemy;
    trap.lineRendererTemplate = ArcTemplate();
    trap.audioSource = &Buzz(root, true, kSwitchBuzzVolume);
    return &root;
}

}  // namespace

rn::GameObject* MakeTrap(const TrapSetup& setup) {
    // Without a default case, a compiler that checks enum switches can point out a kind that has
    // no builder. Any other value drops to the log below, so callers must be ready for nullptr.
    switch (setup.kind) {
        case TrapKind::BearTrap:
            return MakeBearTrap(setup);
        case TrapKind::Bomb:
            return MakeBomb(setup);
        case TrapKind::Grid:
            return MakeGrid(setup);
        case TrapKind::Switch:
            return MakeSwitch(setup);
    }
    rn::LogError("trap of unknown kind " + std::to_string(static_cast<int>(setup.kind)) +
                 " left off the field");
    return nullptr;
}

rn::GameObject* MakeTreasure(const PointSetup& point) {
    rn::GameObject* root = PropParts::Root("Treasure", point.position, 0.0f);
    // The volume sits on the root and not on the gem, so moving the gem does not move it. Its
    // centre is raised to kGemHeight to surround the gem where it starts.
    root->SetLayer(Layer::Trap);
    auto& volume = root->AddComponent<rn::SphereCollider>();
    volume.SetCenter({0.0f, kGemHeight, 0.0f});
    volume.SetRadius(kGemVolumeRadius);
    volume.SetTrigger(true);
    rn::GameObject& gem = PropParts::Look("Gem", *root, GemMesh(), GemMaterial());
    gem.transform().SetLocalPosition({0.0f, kGemHeight, 0.0f});
    AddGemGlow(*root, gem);
    auto& treasure = root->AddComponent<TreasureObject>();
    treasure.treasure = &gem;
    treasure.burstTemplate = GemBurstTemplate();
    return root;
}

// The box gets no centre offset, unlike the traps' volumes, which are raised to stand on the
// ground. It is given no mesh, and it is not put on Layer::Trap here.
rn::GameObject* MakeTerminator(const BoxPiece& piece) {
    rn::GameObject* terminator = rn::GameObject::Create("Terminator");
    terminator->transform().SetPosition(piece.position);
    terminator->transform().SetEulerAngles({0.0f, piece.rotation, 0.0f});
    auto& volume = terminator->AddComponent<rn::BoxCollider>();
    volume.SetSize(piece.size);
    volume.SetTrigger(true);
    terminator->AddComponent<Terminator>();
    return terminator;
}
