#include "game/content/NinjaFigure.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Shader.h"
#include "game/frame/Palette.h"

namespace {

// Centre of the head sphere. The headband, its ends and the face are placed from it, but the scarf
// has its own height and must be moved by hand.
constexpr float kHeadY = 1.33f;

// Turns the shape about its own centre first, then moves it; the other order would swing it round
// the origin.
glm::mat4 At(const glm::vec3& position, const glm::vec3& degrees = glm::vec3(0.0f)) {
    return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(glm::quat(glm::radians(degrees)));
}

void AddLegsAndArms(rn::MeshBuilder& builder) {
    // The sign mirrors both the x offsets and the z tilts, so one set of numbers makes both sides.
    for (const float side : {-1.0f, 1.0f}) {
        builder.SetColor(Palette::kNinjaSuit)
            .SetPlacement(At({side * 0.12f, 0.42f, 0.0f}))
            .AddCapsule(0.11f, 0.76f, 8, 3);
        // Slightly wider than the leg (0.115 against 0.11) so that the wrap shows over it; the arm
        // wrap does the same.
        builder.SetColor(Palette::kNinjaWrap)
            .SetPlacement(At({side * 0.12f, 0.2f, 0.0f}))
            .AddCylinder(0.115f, 0.16f, 8);
        // Half the 0.1 height is 0.05, which puts the sole exactly at y = 0.
        builder.SetColor(Palette::kBoots)
            .SetPlacement(At({side * 0.12f, 0.05f, 0.05f}))
            .AddBox({0.17f, 0.1f, 0.3f});
        builder.SetColor(Palette::kNinjaSuit)
            .SetPlacement(At({side * 0.36f, 0.98f, 0.02f}, {0.0f, 0.0f, side * 12.0f}))
            .AddCapsule(0.09f, 0.6f, 8, 3);
        // The arm leans outward going down, so wrap and hand sit further out: x goes 0.36, 0.39,
        // 0.42.
        builder.SetColor(Palette::kNinjaWrap)
            .SetPlacement(At({side * 0.39f, 0.8f, 0.02f}, {0.0f, 0.0f, side * 12.0f}))
            .AddCylinder(0.093f, 0.12f, 8);
        builder.SetColor(Palette::kHands)
            .SetPlacement(At({side * 0.42f, 0.7f, 0.03f}))
            .AddSphere(0.075f, 8, 5);
    }
}

void AddBodyAndHead(rn::MeshBuilder& builder) {
    builder.SetColor(Palette::kNinjaSuit);
    builder.SetPlacement(At({0.0f, 0.93f, 0.0f})).AddCapsule(0.27f, 0.76f, 12, 5);
    builder.SetPlacement(At({0.0f, kHeadY, 0.0f})).AddSphere(0.25f, 12, 8);
    builder.SetColor(Palette::kBlackWood).SetPlacement(At({0.0f, 0.78f, 0.0f})).AddCylinder(0.28f, 0.07f, 12);
    builder.SetColor(Palette::kNinjaRed);
    // The scarf round the neck, its tail flying out behind; the headband with its knotted ends.
    builder.SetPlacement(At({0.0f, 1.13f, 0.0f})).AddCylinder(0.245f, 0.1f, 12);
    builder.SetPlacement(At({0.08f, 1.0f, -0.27f}, {-20.0f, 0.0f, -8.0f})).AddBox({0.12f, 0.3f, 0.03f});
    builder.SetPlacement(At({-0.02f, 0.84f, -0.3f}, {-35.0f, 0.0f, 10.0f})).AddBox({0.1f, 0.16f, 0.03f});
    // The headband sits above the middle of the head, where the sphere is narrower, so it stands
    // out clearly.
    builder.SetPlacement(At({0.0f, kHeadY + 0.12f, 0.0f})).AddCylinder(0.255f, 0.06f, 12);
    for (const float side : {-1.0f, 1.0f}) {
        builder.SetPlacement(At({side * 0.06f, kHeadY + 0.05f, -0.3f}, {-35.0f, side * 20.0f, 0.0f}))
            .AddBox({0.05f, 0.2f, 0.02f});
    }
}

// Slung across the back, the grip over a shoulder.
void AddSword(rn::MeshBuilder& builder) {
    const glm::vec3 tilt{0.0f, 0.0f, 35.0f};
    builder.SetColor(Palette::kBlackWood)
        .SetPlacement(At({0.0f, 0.98f, -0.29f}, tilt))
        .AddBox({0.08f, 0.7f, 0.04f});
    builder.SetColor(Palette::kGoldPaint)
        .SetPlacement(At({-0.19f, 1.26f, -0.29f}, tilt))
        .AddBox({0.16f, 0.03f, 0.05f});
    builder.SetColor(Palette::kLeather)
        .SetPlacement(At({-0.25f, 1.36f, -0.29f}, tilt))
        .AddBox({0.05f, 0.18f, 0.05f});
}

std::shared_ptr<rn::Material> Plain(const char* name, const glm::vec4& color) {
    auto material = std::make_shared<rn::Material>(&rn::Shader::Standard(), name);
    material->SetColor(color);
    return material;
}

}  // namespace

const std::shared_ptr<rn::Mesh>& NinjaFigureMesh() {
    static const std::shared_ptr<rn::Mesh> mesh = [] {
        rn::MeshBuilder builder;
        builder.SetSubMesh(0);
        AddLegsAndArms(builder);
        AddBodyAndHead(builder);
        AddSword(builder);
        // The gap in the mask, where the eyes show.
        builder.SetSubMesh(1)
            .SetColor(glm::vec4(1.0f))
            .SetPlacement(At({0.0f, kHeadY, 0.21f}))
            .AddBox({0.38f, 0.14f, 0.1f});
        // The face box reaches z = 0.26, just in front of the head's radius of 0.25, so the head
        // does not hide it.
        return builder.Build("ninja");
    }();
    return mesh;
}

// The order follows the sub-mesh numbers: body is 0, face is 1.
std::vector<std::shared_ptr<rn::Material>> NinjaFigureMaterials() {
    return {Plain("ninja body", glm::vec4(1.0f)), Plain("ninja face", Palette::kSkin)};
}
