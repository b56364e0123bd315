#include "game/scenes/SearchlightTemplate.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshBuilder.h"
#include "game/frame/Palette.h"
#include "game/enemies/NoisyObject.h"
#include "game/enemies/Searchlight.h"
#include "game/frame/GameLayers.h"
#include "game/scenes/PropParts.h"

namespace {

using PropParts::At;
using PropParts::Rgb;

constexpr float kLampHeight = 3.2f;
constexpr float kSpotRadius = 1.4f;
constexpr int kSegments = 24;

// A lattice tower: four legs braced crosswise, a platform, and the lamp drum on it facing its beam
// (+z), all inside the tower's solid box.
std::shared_ptr<rn::Mesh> TowerMesh() {
    static const std::shared_ptr<rn::Mesh> tower = [] {
        constexpr float kLeg = 0.28f;  // the legs' distance from the middle, along x and z
        constexpr int kSections = 4;
        const float top = kLampHeight - 0.3f;
        const float section = top / kSections;
        const float brace = std::sqrt(section * section + 4.0f * kLeg * kLeg);
        const float lean = glm::degrees(std::atan2(2.0f * kLeg, section));
        rn::MeshBuilder builder;
        builder.SetColor(Palette::kDarkMetal)
            .SetPlacement(At({0.0f, 0.05f, 0.0f}))
            .AddBox({0.8f, 0.1f, 0.8f});
        builder.SetColor(Rgb(96, 98, 108));
        for (const float x : {-kLeg, kLeg}) {
            for (const float z : {-kLeg, kLeg}) {
                builder.SetPlacement(At({x, top / 2.0f, z})).AddBox({0.07f, top, 0.07f});
            }
        }
        for (int i = 0; i < kSections; ++i) {
            const float y = section * (i + 0.5f);
            const float turn = i % 2 == 0 ? lean : -lean;
            for (const float side : {-kLeg, kLeg}) {
                builder.SetPlacement(PropParts::Turned(At({0.0f, y, side}), {0.0f, 0.0f, turn}))
                    .AddBox({0.035f, brace, 0.035f});
                builder.SetPlacement(PropParts::Turned(At({side, y, 0.0f}), {turn, 0.0f, 0.0f}))
                    .AddBox({0.035f, brace, 0.035f});
            }
        }
        builder.SetColor(Palette::kDarkMetal)
            .SetPlacement(At({0.0f, top, 0.0f}))
            .AddBox({0.78f, 0.08f, 0.78f});
        builder.SetPlacement(PropParts::Turned(At({0.0f, kLampHeight, 0.0f}), {90.0f, 0.0f, 0.0f}))
            .AddCylinder(0.24f, 0.5f, 12);
        builder.SetColor(Palette::kLampLight)
            .SetPlacement(PropParts::Turned(At({0.0f, kLampHeight, 0.26f}), {90.0f, 0.0f, 0.0f}))
            .AddCylinder(0.2f, 0.03f, 12);
        return builder.Build("searchlight tower");
    }();
    return tower;
}

// The cone from the lamp down to the lit spot, in the spot's own frame (the spot at the origin, the
// lamp behind it and up), with the spot itself drawn a little brighter on the ground.
std::shared_ptr<rn::Mesh> BeamMesh(float beamLength) {
    const glm::vec3 lamp{0.0f, kLampHeight, -beamLength};
    rn::MeshBuilder builder;
    builder.SetColor(Rgb(255, 244, 170, 0.18f));
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = glm::two_pi<float>() * static_cast<float>(i) / kSegments;
        const float a1 = glm::two_pi<float>() * static_cast<float>(i + 1) / kSegments;
        const glm::vec3 p0{kSpotRadius * std::sin(a0), 0.02f, kSpotRadius * std::cos(a0)};
        const glm::vec3 p1{kSpotRadius * std::sin(a1), 0.02f, kSpotRadius * std::cos(a1)};
        const glm::vec3 outward = glm::normalize(p0 + p1);
        builder.AddTriangle(lamp, p0, p1, {0.5f, 1.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}, outward);
    }
    builder.SetColor(Rgb(255, 244, 170, 0.4f))
        .SetPlacement(At({0.0f, 0.02f, 0.0f}))
        .AddCylinder(kSpotRadius, 0.02f, kSegments);
    return builder.Build("searchlight beam");
}

// Upright, as tall as the ninja and more, with its round part as wide as the lit spot.
void AddSpotTrigger(rn::GameObject& beam) {
    beam.SetLayer(Layer::Beam);
    auto& spot = beam.AddComponent<rn::CapsuleCollider>();
    spot.SetRadius(kSpotRadius);
    spot.SetHeight(2.0f * kSpotRadius + 2.0f);
    spot.SetCenter({0.0f, 1.0f, 0.0f});
    spot.SetTrigger(true);
}

}  // namespace

rn::Template SearchlightTemplate(const SearchlightSetup& setup) {
    return [setup] {
        rn::GameObject* root = PropParts::Root("Searchlight", setup.position, setup.rotation);
        root->SetLayer(Layer::Default);
        PropParts::Look("Tower", *root, TowerMesh());
        PropParts::Solid(*root, {0.0f, kLampHeight / 2.0f, 0.0f}, {0.8f, kLampHeight + 0.2f, 0.8f});

        rn::GameObject* beam = rn::GameObject::Create("Beam", &root->transform());
        beam->transform().SetLocalPosition({0.0f, 0.0f, setup.beamLength});
        AddSpotTrigger(*beam);
        PropParts::Look("Light", *beam, BeamMesh(setup.beamLength), PropParts::Glow());
        auto& noise = beam->AddComponent<NoisyObject>();
        noise.noisyTipe = NoisyObject::NoisyObjectTipe::SearchLight;
        noise.noisyDist = setup.noisyDist;

        root->AddComponent<Searchlight>().side = static_cast<Searchlight::TurnSide>(setup.side);
        return root;
    };
}

float SearchlightSpotRadius() {
    return kSpotRadius;
}
