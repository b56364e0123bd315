/*
 * Checks how renderers are gathered into the batches a camera draws. Each test fills a scene with
 * boxes, sprites, lines or particles, then runs one pass that opens a draw list, lets the enabled
 * renderers add to it and closes it. The tests read the closed list: opaque batches grouped by
 * mesh part and material, transparent batches in drawing order, the per-mesh instances, and the
 * shared geometry that sprites, lines and particles write into. Expected counts follow from where
 * the objects stand, so moving one changes the numbers.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace rn::test {
namespace {

// Collects what every enabled renderer draws for a camera at the origin looking along +z.
class Batching : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        box_ = MeshBuilder().AddBox(glm::vec3(1.0f)).Build("box");
    }

    // Runs one whole gathering pass over the scene as it stands now, so objects must be placed,
    // tinted or disabled before the call. The result is a reference to the fixture's own list, and
    // a second call works on that same list.
    const DrawList& Collect() {
        draws_.Begin(CameraView{});
        for (const Renderer* renderer : Renderer::enabledRenderers()) {
            renderer->Collect(draws_);
        }
        // Finish has to follow the last renderer: the tests read batches, their order and their
        // counts only after it.
        draws_.Finish();
        return draws_;
    }

    // Every box uses the same mesh, so only the material can split boxes into separate batches.
    // The material is assigned as shared, which lets a test compare a batch's material pointer
    // with the one it passed in.
    MeshRenderer& AddBox(const glm::vec3& position, const std::shared_ptr<Material>& material) {
        GameObject* object = GameObject::Create("box");
        object->transform().SetPosition(position);
        auto& renderer = object->AddComponent<MeshRenderer>();
        renderer.SetMesh(box_);
        renderer.SetSharedMaterial(material);
        return renderer;
    }

    // Sprites stand on the z axis, so z is also their distance from the camera. The picture may be
    // null; such a sprite still draws.
    SpriteRenderer& AddSprite(float z, const std::shared_ptr<Texture>& picture, int order = 0) {
        GameObject* object = GameObject::Create("sprite");
        object->transform().SetPosition({0, 0, z});
        auto& sprite = object->AddComponent<SpriteRenderer>();
        sprite.SetSprite(picture);
        sprite.SetSortingOrder(order);
        return sprite;
    }

    std::shared_ptr<Mesh> box_;
    DrawList draws_;
};

// Even indices take stone and odd ones grass, giving five boxes each. With the tinted box that
// makes three batches and 5 + 5 + 1 = 11 instances.
TEST_F(Batching, OpaqueMeshesSharingAMaterialBecomeOneInstancedDraw) {
    auto stone = std::make_shared<Material>(Shader::Find("Standard"), "stone");
    auto grass = std::make_shared<Material>(Shader::Find("Standard"), "grass");
    for (int i = 0; i < 10; ++i) {
        AddBox({i, 0, 5}, i % 2 == 0 ? stone : grass);
    }
    MeshRenderer& tinted = AddBox({0, 2, 5}, stone);
    // Asking for material() swaps the box's shared stone for a copy of its own, so the colour
    // reaches no other box. The expected pointer is therefore read back through sharedMaterial()
    // further down.
    tinted.material().SetColor({1, 0, 0, 1});

    const DrawList& draws = Collect();
    ASSERT_EQ(draws.opaqueBatches().size(), 3u);
    std::vector<std::pair<const Material*, std::uint32_t>> batches;
    for (const DrawBatch& batch : draws.opaqueBatches()) {
        batches.emplace_back(batch.material, batch.count);
    }
    // The order of the opaque batches is left open; only the pairs of material and instance count
    // matter.
    EXPECT_THAT(batches, ::testing::UnorderedElementsAre(::testing::Pair(stone.get(), 5u),
                                                         ::testing::Pair(grass.get(), 5u),
                                                         ::testing::Pair(tinted.sharedMaterial().get(), 1u)))
        << "the tinted box has a material instance of its own";
    EXPECT_EQ(draws.instances().size(), 11u);
    EXPECT_TRUE(draws.transparentBatches().empty());
}

TEST_F(Batching, SubMeshesDrawWithTheirOwnSlotAndNoneWithoutOne) {
    MeshBuilder builder;
    // The builder stays in a sub-mesh until told otherwise: the box goes into 0, the sphere into 1
    // and the cone into 2. Only two materials are assigned below, so the cone has no slot and must
    // not be drawn.
    builder.AddBox(glm::vec3(1.0f)).SetSubMesh(1).AddSphere(0.5f, 8, 6).SetSubMesh(2).AddCone(0.5f, 1.0f, 6);
    auto body = std::make_shared<Material>(Shader::Find("Standard"), "body");
    auto face = std::make_shared<Material>(Shader::Find("Standard"), "face");
    GameObject* guard = GameObject::Create("guard");
    auto& renderer = guard->AddComponent<SkinnedMeshRenderer>();
    renderer.SetMesh(builder.Build("guard"));
    renderer.SetSharedMaterials({body, face});

    const DrawList& draws = Collect();
    ASSERT_EQ(draws.opaqueBatches().size(), 2u);
    for (const DrawBatch& batch : draws.opaqueBatches()) {
        // Sub-mesh and material slot share an index, so 0 must carry the body material and 1 the
        // face.
        EXPECT_EQ(batch.material, batch.subMesh == 0 ? body.get() : face.get());
        EXPECT_LT(batch.subMesh, 2u);
    }
}

// The sorting order is compared first and depth only within equal orders. The sprite at z = 1 has
// order -1 and leads; the others, all of order 0, follow from far to near as 9, 6, 3.
TEST_F(Batching, TransparentDrawsGoBackToFrontAfterTheirSortingOrder) {
    auto dot = std::make_shared<Texture>("dot", 2, 2);
    auto star = std::make_shared<Texture>("star", 2, 2);
    AddSprite(3, dot);
    AddSprite(9, dot);
    AddSprite(6, star);
    AddSprite(1, star, -1);  // nearest, but its order puts it first
    const DrawList& draws = Collect();

    std::vector<const Texture*> textures;
    std::vector<float> depths;
    for (const DrawBatch& batch : draws.transparentBatches()) {
        textures.push_back(batch.texture);
        const auto& vertices = draws.unlitGeometry().vertices;
        // A batch holds a range of the index list, so the depth is reached in two steps: the
        // batch's first index, then the vertex it names. A sprite faces the camera flat, so one
        // corner gives the depth of the whole quad.
        depths.push_back(vertices[draws.unlitGeometry().indices[batch.first]].position.z);
    }
    EXPECT_THAT(textures, ::testing::ElementsAre(star.get(), dot.get(), star.get(), dot.get()));
    EXPECT_THAT(depths, ::testing::ElementsAre(1.0f, 9.0f, 6.0f, 3.0f));
}

// Sprites stand at z = 1 to 50, the line at 100 and the particles at 21.5. Drawn from the back,
// that gives the line, sprites 50 to 22 (29 of them), the particles, then sprites 21 to 1. The
// particles break the run of sprites, so one look still needs two batches.
TEST_F(Batching, NeighbouringTransparentDrawsOfOneLookMerge) {
    auto dot = std::make_shared<Texture>("dot", 2, 2);
    for (int i = 0; i < 50; ++i) {
        AddSprite(static_cast<float>(i + 1), dot);
    }
    GameObject* lineObject = GameObject::Create("line");
    auto& line = lineObject->AddComponent<LineRenderer>();
    const glm::vec3 points[] = {{0, 0, 100}, {1, 0, 100}, {1, 1, 100}};
    line.SetPositions(points);
    GameObject* sparks = GameObject::Create("sparks");
    sparks->transform().SetPosition({0, 0, 21.5f});
    auto& particles = sparks->AddComponent<ParticleSystem>(ParticlePresets::Puff());
    particles.Emit(16);

    const DrawList& draws = Collect();
    ASSERT_EQ(draws.transparentBatches().size(), 4u);
    EXPECT_EQ(draws.transparentBatches()[0].count, 12u) << "the far line: two segments";
    EXPECT_EQ(draws.transparentBatches()[1].count, 29u * 6u) << "sprites beyond the particles";
    EXPECT_EQ(draws.transparentBatches()[2].count, 16u * 6u) << "one quad per particle";
    EXPECT_EQ(draws.transparentBatches()[3].count, 21u * 6u);
    // All transparent shapes share one index list: 66 quads of six indices and twelve for the
    // line, 408 in total.
    EXPECT_EQ(draws.unlitGeometry().indices.size(), (50u + 16u) * 6u + 12u);
}

TEST_F(Batching, TransparentMeshesSortWithSpritesAndDisabledOrDestroyedRenderersVanish) {
    auto glass = std::make_shared<Material>(Shader::Find("Standard/Transparent"), "glass");
    AddBox({0, 0, 8}, glass);
    AddSprite(4, nullptr);
    MeshRenderer& hidden = AddBox({0, 0, 2}, glass);
    hidden.SetEnabled(false);
    Destroy(&AddSprite(3, nullptr).gameObject());
    // A frame runs between Destroy and the count, so that the destroyed sprite has left the list
    // of enabled renderers.
    RunFrames(1);
    EXPECT_EQ(Renderer::enabledRenderers().size(), 2u);
    const DrawList& draws = Collect();
    ASSERT_EQ(draws.transparentBatches().size(), 2u);
    // The glass box at z = 8 is farther than the sprite at 4 and comes first. A batch with a mesh
    // marks a mesh draw; sprite batches have a null mesh and take no instance, which is why one
    // instance remains.
    EXPECT_EQ(draws.transparentBatches()[0].mesh, box_.get());
    EXPECT_EQ(draws.transparentBatches()[1].mesh, nullptr);
    EXPECT_EQ(draws.instances().size(), 1u);
}

}  // namespace
}  // namespace rn::test
