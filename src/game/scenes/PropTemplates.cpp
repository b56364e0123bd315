/*
 * Builds the noisy props of a level from a table that ties each kind to its noise type and to the
 * function making its mesh and body box. PropTemplate returns a factory which looks up the row,
 * then assembles look, solid box, trigger and noise component. PropBody and PropNoiseFootprint
 * read the same body sizes without making an object, so their answers agree with what the factory
 * builds. The meshes live in function-local statics, so props of one kind share a single mesh.
 */
#include "game/scenes/PropTemplates.h"

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "game/content/SoundsContainer.h"
#include "game/enemies/Barrel.h"
#include "game/enemies/NoisyObject.h"
#include "game/frame/GameLayers.h"
#include "game/frame/Palette.h"
#include "game/scenes/PropParts.h"

namespace {

using PropParts::At;
using PropParts::Rgb;
using Tipe = NoisyObject::NoisyObjectTipe;

// How far beyond a prop's body the ninja sets it off.
constexpr float kReach = 0.4f;
constexpr float kBarrelMass = 10.0f;
constexpr float kBarrelHitVolume = 0.5f;

// A wheel's axle runs across the car.
glm::mat4 WheelAt(const glm::vec3& position) {
    // The builder's cylinders stand along y, as the upright bin and barrel show, so a quarter turn
    // about z lays the axle along x.
    return glm::rotate(At(position), glm::radians(90.0f), glm::vec3(0.0f, 0.0f, 1.0f));
}

// Copying a Shape shares the mesh and duplicates just the size, which is why the shape functions
// can return it by value.
struct Shape {
    std::shared_ptr<rn::Mesh> mesh;
    glm::vec3 bodySize;  // the solid box, standing on the ground
};

// A small red car: a body on four wheels, a cabin with its windows, lamps and bumpers, all inside
// the body box.
Shape Car() {
    // The lambda runs on the first call alone; later calls return copies of the finished shape.
    // The other shape functions cache theirs the same way.
    static const Shape car = [] {
        const glm::vec4 paint = Rgb(200, 46, 40);
        rn::MeshBuilder builder;
        builder.SetColor(paint).SetPlacement(At({0.0f, 0.6f, 0.0f})).AddBox({1.8f, 0.55f, 3.7f});
        // The cabin's underside is at 1.12 - 0.25 = 0.87 and the body's top at 0.875, so the two
        // overlap slightly and leave no gap.
        builder.SetPlacement(At({0.0f, 1.12f, -0.2f})).AddBox({1.5f, 0.5f, 1.9f});
        builder.SetColor(Palette::kGlass);
        // The cabin's front face is at z = -0.2 + 0.95 = 0.75. The pane spans 0.74 to 0.78, so it
        // stands out of the paint instead of sharing its plane.
        builder.SetPlacement(At({0.0f, 1.12f, 0.76f})).AddBox({1.36f, 0.38f, 0.04f});
        builder.SetPlacement(At({0.0f, 1.12f, -1.16f})).AddBox({1.36f, 0.38f, 0.04f});
        for (const float x : {-0.76f, 0.76f}) {
            builder.SetPlacement(At({x, 1.12f, -0.2f})).AddBox({0.04f, 0.36f, 1.7f});
        }
        builder.SetColor(Palette::kRubber);
        for (const float x : {-0.85f, 0.85f}) {
            for (const float z : {-1.2f, 1.2f}) {
                // The height of the axle equals the wheel's radius, so the tyre just touches the
                // ground at y = 0.
                builder.SetPlacement(WheelAt({x, 0.35f, z})).AddCylinder(0.35f, 0.2f, 12);
            }
        }
        builder.SetColor(Palette::kDarkMetal);
        for (const float z : {-1.82f, 1.82f}) {
            builder.SetPlacement(At({0.0f, 0.4f, z})).AddBox({1.84f, 0.16f, 0.16f});
        }
        for (const float x : {-0.6f, 0.6f}) {
            builder.SetColor(Palette::kLampLight)
                .SetPlacement(At({x, 0.7f, 1.86f}))
                .AddBox({0.35f, 0.15f, 0.05f});
            builder.SetColor(Rgb(150, 20, 20))
                .SetPlacement(At({x, 0.7f, -1.86f}))
                .AddBox({0.35f, 0.15f, 0.05f});
        }
        // The length of 3.8 comes from the bumpers, which reach 1.82 + 0.08 = 1.9 either way; the
        // height of 1.4 clears the cabin's top at 1.37. Resize these parts and the box together.
        return Shape{builder.Build("car"), {1.8f, 1.4f, 3.8f}};
    }();
    return car;
}

Shape Bin() {
    static const Shape bin = [] {
        rn::MeshBuilder builder;
        builder.SetColor(Rgb(70, 110, 84)).SetPlacement(At({0.0f, 0.4f, 0.0f})).AddCylinder(0.35f, 0.8f, 14);
        builder.SetColor(Rgb(56, 90, 68)).SetPlacement(At({0.0f, 0.84f, 0.0f})).AddCylinder(0.39f, 0.08f, 14);
        builder.SetColor(Rgb(40, 40, 44)).SetPlacement(At({0.0f, 0.92f, 0.0f})).AddBox({0.3f, 0.06f, 0.08f});
        // The height of 0.95 is the top of the handle, 0.92 + 0.03. The width of 0.7 is the drum's
        // diameter, so the wider lid overhangs the solid box by 0.04.
        return Shape{builder.Build("bin"), {0.7f, 0.95f, 0.7f}};
    }();
    return bin;
}

Shape Telephone() {
    static const Shape telephone = [] {
        rn::MeshBuilder builder;
        builder.SetColor(Rgb(196, 30, 36)).SetPlacement(At({0.0f, 1.1f, 0.0f})).AddBox({1.0f, 2.2f, 1.0f});
        builder.SetColor(Rgb(176, 24, 30)).SetPlacement(At({0.0f, 2.26f, 0.0f})).AddBox({1.1f, 0.12f, 1.1f});
        builder.SetColor(Rgb(170, 214, 236));
        // The panes are centred 0.51 out and 0.02 thick, so they begin exactly at the wall's face
        // at 0.5. The side towards -z gets none.
        builder.SetPlacement(At({0.0f, 1.3f, 0.51f})).AddBox({0.75f, 1.2f, 0.02f});
        builder.SetPlacement(At({0.51f, 1.3f, 0.0f})).AddBox({0.02f, 1.2f, 0.75f});
        builder.SetPlacement(At({-0.51f, 1.3f, 0.0f})).AddBox({0.02f, 1.2f, 0.75f});
        builder.SetColor(Rgb(245, 245, 240))
            .SetPlacement(At({0.0f, 2.05f, 0.51f}))
            .AddBox({0.7f, 0.15f, 0.02f});
        return Shape{builder.Build("telephone box"), {1.0f, 2.3f, 1.0f}};
    }();
    return telephone;
}

Shape BarrelShape() {
    static const Shape barrel = [] {
        rn::MeshBuilder builder;
        builder.SetColor(Rgb(150, 92, 48)).SetPlacement(At({0.0f, 0.5f, 0.0f})).AddCylinder(0.4f, 1.0f, 14);
        builder.SetColor(Rgb(70, 70, 76));
        // The hoops have a radius of 0.42 against the drum's 0.4, so they show as raised bands.
        for (const float y : {0.15f, 0.85f}) {
            builder.SetPlacement(At({0.0f, y, 0.0f})).AddCylinder(0.42f, 0.06f, 14);
        }
        return Shape{builder.Build("barrel"), {0.8f, 1.0f, 0.8f}};
    }();
    return barrel;
}

// The shape is held as a function pointer, which keeps the table constexpr and puts off building a
// mesh until a prop of that kind is first asked for.
struct Kind {
    PropKind kind;
    Tipe tipe;
    Shape (*shape)();
};

// One row per kind of the level file, in its order.
constexpr std::array<Kind, EnumList<PropKind>::count> kKinds = {{
    {PropKind::Car, Tipe::Car, Car},
    {PropKind::Bin, Tipe::Bin, Bin},
    {PropKind::Telephone, Tipe::Telephone, Telephone},
    {PropKind::Barrel, Tipe::Barrel, BarrelShape},
}};
// std::all_of over begin/end: the browser build's standard library has no std::ranges::all_of.
static_assert(std::all_of(EnumList<PropKind>::values.begin(), EnumList<PropKind>::values.end(),
                          [](PropKind kind) { return kKinds[static_cast<std::size_t>(kind)].kind == kind; }),
              "every prop kind needs its row, in the kinds' order");

// Indexes by the enum's value without a bounds check, so the kind must be one of the listed
// values. The static_assert above guarantees that the row found belongs to that kind.
const Kind& KindOf(PropKind kind) {
    return kKinds[static_cast<std::size_t>(kind)];
}

// A barrel rolls upright: it slides away from a push instead of toppling over. Its body object
// hears the contacts of every collider it carries, so the reach and its components sit on a child
// of their own: a touch then counts once, not once per collider.
rn::GameObject& MakeRolling(rn::GameObject& root) {
    auto& body = root.AddComponent<rn::Rigidbody>();
    body.SetMass(kBarrelMass);
    // Rotation about y stays free, so a push may still spin the barrel on its axis.
    body.SetConstraints(rn::RigidbodyConstraints::FreezeRotationX |
                        rn::RigidbodyConstraints::FreezeRotationZ);
    auto& hit = root.AddComponent<rn::AudioSource>();
    hit.SetClip(SoundsContainer::Shared().barrelHitSound);
    hit.SetVolume(kBarrelHitVolume);
    rn::GameObject* reach = rn::GameObject::Create("Reach", &root.transform());
    auto& barrel = reach->AddComponent<Barrel>();
    // The script sits on the child but works with the root's body and audio source, so both have
    // to exist before this point.
    barrel.rb = &body;
    barrel.audioSource = &hit;
    return *reach;
}

}  // namespace

rn::Template PropTemplate(const PropSetup& setup) {
    // The setup is captured by value because the factory may run long after the caller's reference
    // has gone.
    return [setup] {
        const Kind& kind = KindOf(setup.kind);
        const Shape shape = kind.shape();
        rn::GameObject* root = PropParts::Root(EnumName(kind.kind), setup.position, setup.rotation);
        PropParts::Look("Look", *root, shape.mesh);
        // The box is centred at half its height so that it rests on the ground: for the car, 1.4 /
        // 2 = 0.7.
        const glm::vec3 bodyCenter{0.0f, shape.bodySize.y / 2.0f, 0.0f};
        PropParts::Solid(*root, bodyCenter, shape.bodySize);
        // The reach is added on both sides across the ground but only once in height, as nothing
        // is needed below. The car's 1.8 x 1.4 x 3.8 becomes 2.6 x 1.8 x 4.6.
        const glm::vec3 reach = shape.bodySize + glm::vec3(2.0f * kReach, kReach, 2.0f * kReach);
        // Trigger and noise must go on the same object: the separate child for a barrel, the root
        // for the other kinds.
        rn::GameObject& noisy = kind.tipe == Tipe::Barrel ? MakeRolling(*root) : *root;
        PropParts::Trigger(noisy, {0.0f, reach.y / 2.0f, 0.0f}, reach, Layer::Prop);
        auto& noise = noisy.AddComponent<NoisyObject>();
        noise.noisyTipe = kind.tipe;
        noise.noisyDist = setup.noisyDist;
        return root;
    };
}

BoxPiece PropBody(const PropSetup& setup) {
    // Asking for the size also builds and caches the kind's mesh if no earlier call has done so.
    const glm::vec3 body = KindOf(setup.kind).shape().bodySize;
    return {setup.position + glm::vec3(0.0f, body.y / 2.0f, 0.0f), body, setup.rotation, ""};
}

glm::vec2 PropNoiseFootprint(PropKind kind) {
    const glm::vec3 body = KindOf(kind).shape().bodySize;
    // Must stay in step with the trigger size computed in PropTemplate. A bin, 0.7 across, gives
    // 1.5 by 1.5.
    return {body.x + 2.0f * kReach, body.z + 2.0f * kReach};
}
