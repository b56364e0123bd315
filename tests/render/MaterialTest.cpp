/*
 * Checks materials by themselves and the way renderers share or copy them. A material answers to
 * property names and takes its look from a shader found by name. A renderer holds shared materials
 * until its own is asked for; it then swaps in a private copy and keeps it until another material
 * is assigned. Several tests depend on that order: assign, ask for the instance, change it, then
 * look at the original to see that it is untouched.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace rn::test {
namespace {

TEST(Material, NamedPropertiesReadBackWhatWasWritten) {
    Material material(Shader::Find("Standard"));
    // These are the values of a fresh material: tiling once each way with no offset, white as the
    // colour and black emission.
    EXPECT_EQ(material.GetVector("_Tiling"), glm::vec4(1, 1, 0, 0));
    EXPECT_EQ(material.GetColor("_Color"), glm::vec4(1));
    EXPECT_EQ(material.GetColor("_EmissionColor"), glm::vec4(0, 0, 0, 1));
    material.SetVector("_Tiling", {3, 5, 0, 0});
    material.SetColor("_EmissionColor", {1, 0.5f, 0, 1});
    // The call without a name writes the same value that "_Color" reads back below. Named and
    // direct access must agree in both directions.
    material.SetColor({0.2f, 0.3f, 0.4f, 1});
    auto texture = std::make_shared<Texture>("face", 2, 2);
    material.SetTexture("_MainTex", texture);
    EXPECT_EQ(material.tiling(), glm::vec4(3, 5, 0, 0));
    EXPECT_EQ(material.emissionColor(), glm::vec4(1, 0.5f, 0, 1));
    EXPECT_EQ(material.GetColor("_Color"), glm::vec4(0.2f, 0.3f, 0.4f, 1));
    EXPECT_EQ(material.mainTexture(), texture);
    EXPECT_TRUE(material.HasProperty("_EmissionColor"));
    EXPECT_FALSE(material.HasProperty("_Glossiness"));
}

TEST(Material, UnknownNamesWarnAndChangeNothing) {
    // The capture has to exist before the material is made, because the failed shader lookup is
    // the first warning expected.
    LogCapture warnings(LogLevel::Warning);
    Material material(Shader::Find("No/Such"));
    // An unknown shader name falls back to Standard, so the material still has a shader to draw
    // with.
    EXPECT_EQ(material.shader().name(), "Standard");
    material.SetVector("_Glossiness", {1, 1, 1, 1});
    // A failed read gives a zero vector, or null for a texture, and warns just as the write does.
    // That is why "_Glossiness" appears twice in the expected log.
    EXPECT_EQ(material.GetVector("_Glossiness"), glm::vec4(0));
    EXPECT_EQ(material.GetTexture("_BumpMap"), nullptr);
    EXPECT_THAT(warnings.lines, ::testing::ElementsAre(
                                    ::testing::HasSubstr("No/Such"), ::testing::HasSubstr("_Glossiness"),
                                    ::testing::HasSubstr("_Glossiness"), ::testing::HasSubstr("_BumpMap")));
}

// Ties each shader name to whether it is lit, how it blends and whether it shows ground zones.
// Only "Standard/Ground" takes zones.
TEST(Material, ShadersAnswerToTheirNames) {
    const struct {
        const char* name;
        bool lit;
        BlendMode blend;
    } cases[] = {
        {"Standard", true, BlendMode::Opaque},
        {"Standard/Transparent", true, BlendMode::Alpha},
        {"Standard/Ground", true, BlendMode::Opaque},
        {"Unlit/Color", false, BlendMode::Opaque},
        {"Unlit/Transparent", false, BlendMode::Alpha},
        {"Sprites/Default", false, BlendMode::Alpha},
        {"Particles/Additive", false, BlendMode::Additive},
    };
    for (const auto& expected : cases) {
        const Shader* shader = Shader::Find(expected.name);
        // Stops at a missing shader, since the checks after it go through the pointer.
        ASSERT_NE(shader, nullptr) << expected.name;
        EXPECT_EQ(shader->name(), expected.name);
        EXPECT_EQ(shader->lit(), expected.lit) << expected.name;
        EXPECT_EQ(shader->blend(), expected.blend) << expected.name;
        // One side is made a std::string so that the text is compared and not two addresses.
        EXPECT_EQ(shader->takesZones(), expected.name == std::string("Standard/Ground")) << expected.name;
    }
}

class RendererMaterials : public EngineFixture {
protected:
    // The renderer starts without a material; a test either assigns one or lets material() create
    // it.
    MeshRenderer& MakeRenderer(const char* name) {
        return GameObject::Create(name)->AddComponent<MeshRenderer>();
    }
};

TEST_F(RendererMaterials, TintingOneRenderersMaterialLeavesTheOthersAlone) {
    auto shared = std::make_shared<Material>(Shader::Find("Standard"), "wood");
    MeshRenderer& first = MakeRenderer("first");
    MeshRenderer& second = MakeRenderer("second");
    first.SetSharedMaterial(shared);
    second.SetSharedMaterial(shared);

    // The first request for material() copies the shared one and puts the copy in its place. The
    // second renderer still points at the original, and sharedMaterial() on the first now returns
    // the copy.
    first.material().SetColor({1, 0, 0, 1});
    EXPECT_EQ(shared->color(), glm::vec4(1));
    EXPECT_EQ(second.sharedMaterial(), shared);
    EXPECT_NE(first.sharedMaterial(), shared);
    EXPECT_EQ(first.sharedMaterial()->color(), glm::vec4(1, 0, 0, 1));
    // The copy has its own id and a name that marks it as an instance, so the two can be told
    // apart.
    EXPECT_EQ(first.sharedMaterial()->name(), "wood (Instance)");
    EXPECT_NE(first.sharedMaterial()->id(), shared->id());
    // The instance is kept: asking again, or putting it back, makes no second copy.
    Material* instance = &first.material();
    // Handing a renderer its own instance must not make it forget that the copy is its own, or the
    // next material() call would copy it again and leave the saved pointer stale.
    first.SetMaterial(first.sharedMaterial());
    EXPECT_EQ(&first.material(), instance);
}

TEST_F(RendererMaterials, AssigningAnotherMaterialStartsOverFromIt) {
    MeshRenderer& renderer = MakeRenderer("pointer");
    renderer.material().SetColor({1, 0, 0, 1});
    EXPECT_EQ(renderer.sharedMaterial()->shader().name(), "Standard") << "no material yet: a Standard one";
    auto glow = std::make_shared<Material>(Shader::Find("Unlit/Color"), "glow");
    // Assigning replaces the earlier instance, red tint included. The new material is held as
    // shared and is copied only at the next call to material().
    renderer.SetMaterial(glow);
    EXPECT_EQ(renderer.sharedMaterial(), glow);
    renderer.material().SetColor({0, 0, 1, 1});
    EXPECT_EQ(glow->color(), glm::vec4(1));
    // The new copy comes from the assigned material, so it keeps the unlit shader and not the
    // earlier Standard one.
    EXPECT_EQ(renderer.sharedMaterial()->shader().name(), "Unlit/Color");
}

// Puts four kinds of renderer on one object and asks each for its instance without assigning
// anything. Only the particle system's default brings a texture. The table keeps pointers to
// components while more are added, so adding one must not move the others.
TEST_F(RendererMaterials, EachKindOfRendererStartsFromItsOwnDefault) {
    GameObject* object = GameObject::Create("props");
    const struct {
        const char* kind;
        Renderer* renderer;
        const char* shader;
        bool textured;
    } cases[] = {
        {"mesh", &object->AddComponent<MeshRenderer>(), "Standard", false},
        {"line", &object->AddComponent<LineRenderer>(), "Sprites/Default", false},
        {"sprite", &object->AddComponent<SpriteRenderer>(), "Sprites/Default", false},
        {"particles", &object->AddComponent<ParticleSystem>(), "Sprites/Default", true},
    };
    for (const auto& expected : cases) {
        Material& instance = expected.renderer->material();
        EXPECT_EQ(instance.shader().name(), expected.shader) << expected.kind;
        EXPECT_EQ(instance.mainTexture() != nullptr, expected.textured) << expected.kind;
        // Tinting each instance prepares the last check: if one were the default itself, the line
        // renderer made afterwards would start out green instead of white.
        instance.SetColor({0, 1, 0, 1});
    }
    GameObject* other = GameObject::Create("other");
    EXPECT_EQ(other->AddComponent<LineRenderer>().material().color(), glm::vec4(1))
        << "defaults stay untouched";
}

TEST_F(RendererMaterials, MaterialsGivesEverySlotItsOwnInstance) {
    auto body = std::make_shared<Material>(Shader::Find("Standard"), "body");
    auto face = std::make_shared<Material>(Shader::Find("Standard"), "face");
    MeshRenderer& ninja = MakeRenderer("ninja");
    MeshRenderer& guard = MakeRenderer("guard");
    ninja.SetSharedMaterials({body, face});
    guard.SetSharedMaterials({body, face});
    auto faceTexture = std::make_shared<Texture>("smile", 4, 4);
    // Asking for materials() copies every slot, not only the one that is changed, so slot 0 stops
    // being the shared body as well. The guard, who was given the same pair, keeps both originals.
    ninja.materials()[1]->SetMainTexture(faceTexture);
    EXPECT_EQ(ninja.sharedMaterials()[1]->mainTexture(), faceTexture);
    EXPECT_EQ(face->mainTexture(), nullptr);
    EXPECT_EQ(guard.sharedMaterials()[1], face);
    EXPECT_NE(ninja.sharedMaterials()[0], body);
}

}  // namespace
}  // namespace rn::test
