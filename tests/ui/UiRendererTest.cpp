#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Window.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

namespace rn::test {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;

// Draws into a small offscreen GL window (SDL's offscreen driver: no display needed) and reads
// the picture back.
class UiDrawing : public UiFixture {
protected:
    static void SetUpTestSuite() {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        WindowSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        settings.vsync = false;
        settings.msaaSamples = 0;
        std::string error;
        window_ = Window::Open(settings, error);
        ASSERT_TRUE(window_) << error;
        renderer_ = FrameRenderer::Create(*window_, error);
        ASSERT_TRUE(renderer_) << error;
    }
    static void TearDownTestSuite() {
        renderer_.reset();
        window_.reset();
    }
    void SetUp() override {
        UiFixture::SetUp();
        ASSERT_TRUE(renderer_);
        SetScreen(kWidth, kHeight);
        ui_.Attach(*renderer_);
    }
    void TearDown() override {
        renderer_->SetUiPass(nullptr);
        UiFixture::TearDown();
    }

    // The colour at x from the left, y from the bottom.
    glm::ivec4 PixelAt(int x, int y) const {
        const std::size_t offset = (static_cast<std::size_t>(kHeight - 1 - y) * kWidth + x) * 4;
        return {pixels_[offset], pixels_[offset + 1], pixels_[offset + 2], pixels_[offset + 3]};
    }
    void Draw() {
        renderer_->Render();
        pixels_ = window_->ReadPixels();
    }

    // A canvas laid out in the window's own pixels.
    static Canvas& PixelCanvas(const std::string& name, int sortingOrder = 0) {
        Canvas& canvas = MakeCanvas(name, sortingOrder);
        canvas.SetReferenceResolution({kWidth, kHeight});
        return canvas;
    }
    static Image& Box(Component& parent, glm::vec2 center, glm::vec2 size, glm::vec4 color) {
        RectTransform& layout = MakeElement("box", parent, center - glm::vec2(kWidth, kHeight) * 0.5f, size);
        auto& image = layout.gameObject().AddComponent<Image>();
        image.SetColor(color);
        return image;
    }

    static inline std::optional<Window> window_;
    static inline std::unique_ptr<FrameRenderer> renderer_;
    UiRenderer ui_;
    std::vector<std::uint8_t> pixels_;
};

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

    Draw();
    EXPECT_TRUE(Near(PixelAt(40, 15), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(40, 25), {128, 0, 128, 255})) << PixelAt(40, 25).x;
    EXPECT_TRUE(Near(PixelAt(40, 35), {0, 0, 128, 255}));
    EXPECT_TRUE(Near(PixelAt(100, 20), {0, 0, 0, 255}));
}

TEST_F(UiDrawing, TextIsDrawnInItsRectangle) {
    Canvas& canvas = PixelCanvas("canvas");
    RectTransform& layout = MakeElement("label", canvas, {40, 30}, {60, 40});  // centred at (120, 90)
    auto& label = layout.gameObject().AddComponent<Text>();
    label.SetText("ЖЖ");
    label.SetFontSize(20);
    label.SetAlignment(TextAnchor::MiddleCenter);

    Draw();
    int lit = 0;
    int outside = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (PixelAt(x, y).x > 128) {
                const bool inside = x >= 90 && x < 150 && y >= 70 && y < 110;
                ++(inside ? lit : outside);
            }
        }
    }
    EXPECT_GT(lit, 60);
    EXPECT_EQ(outside, 0);
}

TEST_F(UiDrawing, WorldCanvasIsSeenThroughTheMainCamera) {
    GameObject* eye = GameObject::Create("camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<rn::Camera>().SetBackgroundColor({0, 0, 0, 1});
    Canvas& meter = MakeCanvas("meter");
    meter.SetRenderMode(RenderMode::WorldSpace);
    meter.transform().SetPosition({0, 0, 5});
    meter.GetComponent<RectTransform>()->SetSizeDelta({1, 1});
    RectTransform& fill = MakeElement("fill", meter, {0, 0}, {0, 0});
    fill.SetAnchors({0, 0}, {1, 1});
    fill.gameObject().AddComponent<Image>().SetColor({0, 1, 0, 1});

    Draw();
    EXPECT_TRUE(Near(PixelAt(80, 60), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(10, 60), {0, 0, 0, 255}));
}

}  // namespace
}  // namespace rn::test
