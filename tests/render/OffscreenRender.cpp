/*
 * Opens one window and one renderer for a whole test suite, then draws frames on demand and hands
 * them back as pictures to check pixel by pixel. Window and renderer are static and outlive each
 * test, so the per-test setup puts shared state back to known values first.
 */
#include "OffscreenRender.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"

namespace rn::test {

glm::ivec4 Picture::At(int x, int y) const {
    // Rows are stored top first while y counts from the bottom: at height 120, y = 0 reads row
    // 119.
    const int row = height - 1 - y;
    const std::size_t offset = (static_cast<std::size_t>(row) * width + x) * 4;
    return {rgba[offset], rgba[offset + 1], rgba[offset + 2], rgba[offset + 3]};
}

void OffscreenRender::SetUpTestSuite() {
    // No display, even on a desktop: the pictures must not depend on the machine's screen.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    WindowSettings settings;
    settings.width = kWidth;
    settings.height = kHeight;
    settings.vsync = false;
    settings.msaaSamples = 0;  // exact colours at edges are not what these tests look at, but no blur helps
    std::string error;
    window_ = Window::Open(settings, error);
    ASSERT_TRUE(window_) << error;
    renderer_ = FrameRenderer::Create(*window_, error);
    ASSERT_TRUE(renderer_) << error;
}

void OffscreenRender::TearDownTestSuite() {
    // The renderer was created on the window, so it goes first.
    renderer_.reset();
    window_.reset();
}

void OffscreenRender::SetUp() {
    EngineFixture::SetUp();
    ASSERT_TRUE(renderer_);
    renderer_->SetUiPass(nullptr);
    renderer_->overlay().SetVisible(false);
    // These are static and would carry over from an earlier test; equal sky and ground make the
    // ambient independent of a face's direction.
    RenderSettings::ambientSkyColor = glm::vec3(0.2f);
    RenderSettings::ambientGroundColor = glm::vec3(0.2f);
}

Picture OffscreenRender::RenderPicture() {
    renderer_->Render();
    return {window_->PixelWidth(), window_->PixelHeight(), window_->ReadPixels()};
}

rn::Camera& OffscreenRender::MakeCamera(const glm::vec3& position, const glm::vec4& background) {
    GameObject* object = GameObject::Create("camera");
    object->SetTag("MainCamera");
    object->transform().SetPosition(position);
    rn::Camera& camera = object->AddComponent<rn::Camera>();
    camera.SetBackgroundColor(background);
    return camera;
}

}  // namespace rn::test
