/*
 * Renders canvases in an offscreen window and checks the colours of pixels in the resulting
 * picture. UiDrawing attaches a UiRenderer to the window's renderer, the tests build their
 * canvases, and RenderPicture() yields the pixels to probe. The window is 160×120, and
 * Picture::At() counts y upwards as the layout does.
 */
#include <gtest/gtest.h>

#include <string>

#include "OffscreenRender.h"
#include "UiFixture.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

namespace rn::test {
namespace {

// The render tests' small offscreen window (SDL's offscreen driver: no display needed).
class UiDrawing : public OffscreenRender, protected UiBuilders {
protected:
    void SetUp() override {
        OffscreenRender::SetUp();
        ui_.Attach(renderer());
    }
    void TearDown() override {
        // The renderer has to let go of the pass before the base class tears down; ui_ itself is
        // destroyed later, with the fixture.
        renderer().SetUiPass(nullptr);
        OffscreenRender::TearDown();
    }

    // A canvas laid out in the window's own pixels.
    static Canvas& PixelCanvas(const std::string& name, int sortingOrder = 0) {
        Canvas& canvas = MakeCanvas(name, sortingOrder);
        canvas.SetReferenceResolution({kWidth, kHeight});
        return canvas;
    }
    static Image& Box(Component& parent, glm::vec2 center, glm::vec2 size, glm::vec4 color) {
        // The given centre counts from the window's lower left corner, but an element's position
        // counts from the middle of its parent, so half the window comes off.
        RectTransform& layout = MakeElement("box", parent, center - glm::vec2(kWidth, kHeight) * 0.5f, size);
        auto& image = layout.gameObject().AddComponent<Image>();
        image.SetColor(color);
        return image;
    }

    UiRenderer ui_;
};

// Allows 3 steps out of 255 per colour channel, for rounding in blending; alpha is not compared.
bool Near(glm::ivec4 actual, glm::ivec4 expected) {
    const glm::ivec4 difference = glm::abs(actual - expected);
    return difference.x <= 3 && difference.y <= 3 && difference.z <= 3;
}

TEST_F(UiDrawing, CanvasesLandOnTheScreenInOrderWithTheirColours) {
    Canvas& below = PixelCanvas("below", 0);
    Canvas& above = PixelCanvas("above", 1);
    Box(above, {40, 30}, {40, 20}, {0, 0, 1, 0.5f});  // half over the red box, on the higher canvas
    Box(below, {40, 20}, {40, 20}, {1, 0, 0, 1});
    Canvas& hidden = PixelCanvas("hidden", 2);
    Box(hidden, {40, 20}, {40, 40}, {0, 1, 0, 1});
    hidden.SetEnabled(false);

    const Picture picture = RenderPicture();
    // The red box spans y from 10 to 30 and the blue one from 20 to 40, so 15 is red alone, 25 is
    // half blue over red, and 35 is half blue over the black background. The hidden green box
    // would cover all three points.
    EXPECT_TRUE(Near(picture.At(40, 15), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(picture.At(40, 25), {128, 0, 128, 255}));
    EXPECT_TRUE(Near(picture.At(40, 35), {0, 0, 128, 255}));
    EXPECT_TRUE(Near(picture.At(100, 20), {0, 0, 0, 255}));
}

TEST_F(UiDrawing, TextIsDrawnInItsRectangle) {
    Canvas& canvas = PixelCanvas("canvas");
    RectTransform& layout = MakeElement("label", canvas, {40, 30}, {60, 40});  // centred at (120, 90)
    auto& label = layout.gameObject().AddComponent<Text>();
    label.SetText("ЖЖ");
    label.SetFontSize(20);
    label.SetAlignment(TextAnchor::MiddleCenter);

    const Picture picture = RenderPicture();
    int lit = 0;
    int outside = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (picture.At(x, y).x > 128) {
                const bool inside = x >= 90 && x < 150 && y >= 70 && y < 110;
                ++(inside ? lit : outside);
            }
        }
    }
    EXPECT_GT(lit, 60);
    EXPECT_EQ(outside, 0);
}

TEST_F(UiDrawing, WorldCanvasIsSeenThroughTheMainCamera) {
    MakeCamera({0, 0, 0}, {0, 0, 0, 1});
    Canvas& meter = MakeCanvas("meter");
    meter.SetRenderMode(RenderMode::WorldSpace);
    meter.transform().SetPosition({0, 0, 5});
    meter.GetComponent<RectTransform>()->SetSizeDelta({1, 1});
    RectTransform& fill = MakeElement("fill", meter, {0, 0}, {0, 0});
    fill.SetAnchors({0, 0}, {1, 1});
    fill.gameObject().AddComponent<Image>().SetColor({0, 1, 0, 1});

    const Picture picture = RenderPicture();
    // The canvas is one unit wide and centred 5 units in front of the camera, so it covers the
    // middle of the picture and leaves the left side black.
    EXPECT_TRUE(Near(picture.At(80, 60), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(picture.At(10, 60), {0, 0, 0, 255}));
}

}  // namespace
}  // namespace rn::test
