#include "game/scenes/SearchlightTemplate.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshBuilder.h"
#include "game/enemies/NoisyObject.h"
#include "game/enemies/Searchlight.h"
#include "game/scenes/GameLayers.h"
#include "game/scenes/PropParts.h"

namespace {

using PropParts::At;
using PropParts::Rgb;

constexpr float kLampHeight = 3.2f;
constexpr float kSpotRadius = 1.4f;
constexpr int kSegments = 24;

std::shared_ptr<rn::Mesh> TowerMesh() {
    static const std::shared_ptr<rn::Mesh> tower = [] {
        rn::MeshBuilder builder;
        builder.SetColor(Rgb(90, 92, 100)).SetPlacement(At({0.0f, 0.1f, 0.0f})).AddBox({0.8f, 0.2f, 0.8f});
        builder.SetPlacement(At({0.0f, kLampHeight / 2.0f, 0.0f})).AddCylinder(0.12f, kLampHeight, 10);
        builder.SetColor(Rgb(60, 62, 70))
            .SetPlacement(At({0.0f, kLampHeight, 0.0f}))
            .AddBox({0.5f, 0.4f, 0.5f});
        builder.SetColor(Rgb(255, 246, 200))
            .SetPlacement(At({0.0f, kLampHeight, 0.26f}))
            .AddBox({0.36f, 0.3f, 0.02f});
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
