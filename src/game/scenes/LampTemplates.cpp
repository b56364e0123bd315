/*
 * Builds two lamps as templates: a lantern with a point light and a halo, and a tall post whose
 * emitter works with a circle of light on the ground. Each template copies its position and builds
 * a fresh object tree when called, while the meshes and the halo's texture are made once and
 * shared. The dimensions at the top set both the meshes and the places of the child objects, so
 * the lit parts stay lined up with their posts.
 */
#include "game/scenes/LampTemplates.h"

#include "engine/render/DefaultMaterials.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureBuilder.h"
#include "game/enemies/Lantern.h"
#include "game/enemies/SpotlightEmitter.h"
#include "game/frame/GameLayers.h"
#include "game/scenes/PropParts.h"

namespace {

using PropParts::At;
using PropParts::Rgb;

constexpr float kLanternHeight = 2.2f;
constexpr glm::vec3 kLanternLight{1.0f, 0.78f, 0.45f};
constexpr float kLanternRange = 6.5f;
constexpr float kLanternIntensity = 2.2f;
constexpr float kHaloSize = 1.6f;
constexpr glm::vec4 kHaloColor{1.0f, 0.8f, 0.45f, 0.55f};
constexpr float kEmitterHeight = 3.4f;
constexpr float kCircleSize = 3.0f;

std::shared_ptr<rn::Mesh> LanternPostMesh() {
    static const std::shared_ptr<rn::Mesh> post = [] {
        rn::MeshBuilder builder;
        builder.SetColor(Rgb(82, 84, 96))
            .SetPlacement(At({0.0f, kLanternHeight / 2.0f, 0.0f}))
            .AddCylinder(0.07f, kLanternHeight, 8);
        // Stacked from the bottom up: a plate from 2.14 to 2.2, the lamp's box from 2.2 to 2.4,
        // and a lid centred on 2.4.
        builder.SetPlacement(At({0.0f, kLanternHeight + 0.2f, 0.0f})).AddBox({0.34f, 0.05f, 0.34f});
        builder.SetPlacement(At({0.0f, kLanternHeight - 0.03f, 0.0f})).AddBox({0.3f, 0.06f, 0.3f});
        builder.SetColor(Rgb(120, 110, 90))
            .SetPlacement(At({0.0f, kLanternHeight + 0.1f, 0.0f}))
            .AddBox({0.24f, 0.2f, 0.24f});
        return builder.Build("lantern post");
    }();
    return post;
}

// Each side is 0.02 longer than the lamp's box, so the flame encloses it when shown. The mesh is
// centred on its origin, which lets the light and halo sit in its middle.
std::shared_ptr<rn::Mesh> FlameMesh() {
    static const std::shared_ptr<rn::Mesh> flame = rn::MeshBuilder()
                                                       .SetColor(Rgb(255, 220, 130, 0.9f))
                                                       .AddBox({0.26f, 0.22f, 0.26f})
                                                       .Build("lantern flame");
    return flame;
}

std::shared_ptr<rn::Mesh> EmitterPostMesh() {
    static const std::shared_ptr<rn::Mesh> post = [] {
        rn::MeshBuilder builder;
        // The pole stands 0.6 behind the lamp's origin and runs from -0.15, sunk into the ground,
        // to 3.55, where it meets the arm. The arm reaches forward to hold the shade over the
        // origin.
        builder.SetColor(Rgb(70, 74, 82))
            .SetPlacement(At({0.0f, kEmitterHeight / 2.0f, -0.6f}))
            .AddCylinder(0.08f, kEmitterHeight + 0.3f, 8);
        builder.SetPlacement(At({0.0f, kEmitterHeight + 0.15f, -0.3f})).AddBox({0.08f, 0.08f, 0.7f});
        builder.SetColor(Rgb(56, 58, 66))
            .SetPlacement(At({0.0f, kEmitterHeight + 0.05f, 0.0f}))
            .AddCone(0.3f, 0.25f, 12);
        return builder.Build("spot lamp post");
    }();
    return post;
}

// Raised 0.02 within the mesh, so the plane doesn't flicker against ground at the same height.
std::shared_ptr<rn::Mesh> CircleMesh() {
    static const std::shared_ptr<rn::Mesh> circle = rn::MeshBuilder()
                                                        .SetColor(Rgb(255, 236, 170, 0.7f))
                                                        .SetPlacement(At({0.0f, 0.02f, 0.0f}))
                                                        .AddPlane(kCircleSize, kCircleSize)
                                                        .Build("light circle");
    return circle;
}

// A soft warm glow round the flame, lit with it at night.
void AddHalo(rn::GameObject& flame) {
    static const std::shared_ptr<rn::Texture> glow = rn::TextureBuilder::SoftCircle(64, 0.0f);
    // As a child of the flame, the halo is shown and hidden together with it.
    rn::GameObject* halo = rn::GameObject::Create("Halo", &flame.transform());
    auto& sprite = halo->AddComponent<rn::SpriteRenderer>();
    sprite.SetSprite(glow);
    sprite.SetSize(glm::vec2(kHaloSize));
    sprite.SetColor(kHaloColor);
}

}  // namespace

rn::Template LanternTemplate(const glm::vec3& position) {
    return [position] {
        rn::GameObject* lantern = PropParts::Root("Lantern", position, 0.0f);
        lantern->SetLayer(Layer::Default);
        PropParts::Look("Post", *lantern, LanternPostMesh());
        // Flame, halo and point light all hang on this one object, so the lantern component can
        // switch the three together through a single pointer.
        rn::GameObject& lit = PropParts::Look("Light", *lantern, FlameMesh(), PropParts::Glow());
        lit.transform().SetLocalPosition({0.0f, kLanternHeight + 0.1f, 0.0f});
        AddHalo(lit);
        auto& light = lit.AddComponent<rn::Light>();
        light.SetType(rn::LightType::Point);
        light.SetColor(kLanternLight);
        light.SetRange(kLanternRange);
        light.SetIntensity(kLanternIntensity);
        lantern->AddComponent<Lantern>().lightObj = &lit;
        return lantern;
    };
}

rn::Template SpotEmitterTemplate(const glm::vec3& position) {
    return [position] {
        rn::GameObject* lamp = PropParts::Root("SpotEmitter", position, 0.0f);
        lamp->SetLayer(Layer::Default);
        PropParts::Look("Post", *lamp, EmitterPostMesh());
        // The circle belongs to the lamp's root and not to the head, so turning the head would not
        // carry it along.
        rn::GameObject& circle =
            PropParts::Look("LightCircle", *lamp, CircleMesh(), rn::DefaultMaterials::AdditiveParticle());
        rn::GameObject* head = rn::GameObject::Create("Head", &lamp->transform());
        head->transform().SetLocalPosition({0.0f, kEmitterHeight, 0.0f});
        // The emitter sits on the head, 3.4 above the root, and is given the ground mask and the
        // circle it works with.
        auto& emitter = head->AddComponent<SpotlightEmitter>();
        emitter.lightCircle = &circle;
        emitter.groundLayer = Mask::Ground;
        return lamp;
    };
}
