/*
 * Checks what UiBatch collects from the canvases in the world: Build() fills an overlay mesh in
 * screen pixels and a separate mesh for world-space canvases, and the order of vertices in a mesh
 * is the drawing order. The squares carry a number in their red channel, by which a test
 * recognizes them among the vertices.
 */
#include <gmock/gmock.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBatch.h"

namespace rn::test {
namespace {

using ::testing::ElementsAre;

class Batch : public UiFixture {
protected:
    // A plain square whose colour's red channel names it.
    static Image& Square(Component& parent, float name, glm::vec2 position = {0, 0}) {
        RectTransform& layout = MakeElement("square", parent, position, {10, 10});
        auto& image = layout.gameObject().AddComponent<Image>();
        image.SetColor({name, 0, 0, 1});
        return image;
    }

    // The names of the squares in the order they are drawn.
    static std::vector<float> Order(const UiMesh& mesh) {
        std::vector<float> names;
        for (std::size_t i = 0; i < mesh.vertices().size(); i += 6) {
            names.push_back(mesh.vertices()[i].color.x);
        }
        return names;
    }
};

TEST_F(Batch, DrawsCanvasesBySortOrderAndEachInHierarchyOrder) {
    Canvas& top = MakeCanvas("top", 2);
    Canvas& bottom = MakeCanvas("bottom", -1);
    Image& parent = Square(top, 0.3f);
    Square(top, 0.5f);
    // Made after the 0.5 square but drawn before it, since children follow their parent ahead of
    // its next sibling.
    Square(parent, 0.4f);
    Square(bottom, 0.1f);
    Square(bottom, 0.2f).SetEnabled(false);
    Canvas& world = MakeCanvas("world");
    world.SetRenderMode(RenderMode::WorldSpace);
    Square(world, 0.9f);

    UiBatch batch;
    batch.Build();
    EXPECT_THAT(Order(batch.overlay), ElementsAre(0.1f, 0.3f, 0.4f, 0.5f));
    EXPECT_THAT(Order(batch.world), ElementsAre(0.9f));
}

TEST_F(Batch, OverlayIsInScreenPixels) {
    SetScreen(960, 540);
    Canvas& canvas = MakeCanvas();
    Square(canvas, 1.0f, {100, 0});
    UiBatch batch;
    batch.Build();
    // At half the reference size the scale is 0.5: the offset of 100 becomes 50 pixels from the
    // centre (480, 270), and the side of 10 becomes 5.
    EXPECT_EQ(Bounds(batch.overlay), (Rect{480 + 50 - 2.5f, 270 - 2.5f, 5, 5}));
}

}  // namespace
}  // namespace rn::test
