/*
 * Checks the cursor state kept by Cursor, the SDL surface built from a texture, and the cursor SDL
 * really shows once a window is attached. Cursor is used through static calls, so its state
 * outlives a test and the fixture resets it each time.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <optional>

#include "VirtualDisplay.h"
#include "engine/render/Texture.h"
#include "engine/ui/Cursor.h"

namespace rn::test {
namespace {

class CursorPicture : public ::testing::Test {
protected:
    // Runs before display_ is destroyed. DISPLAY is removed only if this fixture made a display,
    // so later tests do not look for a server that has gone.
    void TearDown() override {
        Cursor::AttachWindow(nullptr);
        Cursor::SetCursor(nullptr, {0, 0});
        Cursor::SetLockState(CursorLockMode::None);
        if (display_) {
            unsetenv("DISPLAY");
        }
    }

    std::optional<VirtualDisplay> display_;  // when the caller has no display of its own

    static std::shared_ptr<Texture> Picture(int width, int height) {
        return std::make_shared<Texture>("hand", width, height, glm::vec4(1, 1, 1, 1));
    }
};

TEST_F(CursorPicture, KeepsPictureHotSpotAndLockWithoutAWindow) {
    const auto hand = Picture(32, 32);
    Cursor::SetCursor(hand, {16, 19});
    Cursor::SetLockState(CursorLockMode::Confined);
    EXPECT_EQ(Cursor::texture(), hand);
    EXPECT_EQ(Cursor::hotSpot(), glm::ivec2(16, 19));
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::Confined);

    // On a 32 by 32 picture each coordinate is clamped to 0 through 31, so 40 becomes 31 and -3
    // becomes 0.
    Cursor::SetCursor(hand, {40, -3});  // SDL refuses hot spots off the picture
    EXPECT_EQ(Cursor::hotSpot(), glm::ivec2(31, 0));
    Cursor::SetCursor(nullptr, {5, 5});
    EXPECT_EQ(Cursor::texture(), nullptr);
}

// Texture rows count from the bottom and surface rows from the top: in a picture 3 high, texture
// row 2 must land in surface row 0, and row 0 in row 2.
TEST_F(CursorPicture, SurfaceRowsRunFromTheTop) {
    Texture picture("arrow", 2, 3, glm::vec4(0, 0, 0, 1));
    picture.SetPixel(0, 2, {1, 0, 0, 1});     // top left
    picture.SetPixel(1, 0, {0, 0, 1, 0.5f});  // bottom right
    SDL_Surface* surface = MakeCursorSurface(picture);
    ASSERT_NE(surface, nullptr);
    const auto pixel = [&](int x, int y) {
        // Rows are stepped by pitch, in bytes, because SDL may pad them beyond 4 bytes per pixel.
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        return glm::u8vec4(row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]);
    };
    EXPECT_EQ(pixel(0, 0), glm::u8vec4(255, 0, 0, 255));
    // Alpha 0.5 is 127.5 on the byte scale, and 128 is expected.
    EXPECT_EQ(pixel(1, 2), glm::u8vec4(0, 0, 255, 128));
    EXPECT_EQ(pixel(1, 1), glm::u8vec4(0, 0, 0, 255));
    SDL_FreeSurface(surface);
}

// Needs a video driver with cursors: the offscreen one has none, so without a display of the
// caller's the test brings its own X server.
TEST_F(CursorPicture, WindowShowsThePicture) {
    if (!std::getenv("DISPLAY")) {
        display_.emplace();
        ASSERT_FALSE(display_->name().empty()) << display_->error();
        setenv("DISPLAY", display_->name().c_str(), 1);
    }
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("cursor", 0, 0, 64, 64, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    // Tries a tiny cursor first, so a driver without cursors skips the test instead of failing it.
    SDL_Surface* probe = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Cursor* supported = SDL_CreateColorCursor(probe, 0, 0);
    SDL_FreeSurface(probe);
    if (!supported) {
        // GTEST_SKIP returns from the test, so the window and the subsystem are released before
        // it.
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        GTEST_SKIP() << "the " << SDL_GetCurrentVideoDriver() << " video driver has no cursors";
    }
    SDL_FreeCursor(supported);

    Cursor::SetCursor(Picture(16, 16), {8, 8});
    Cursor::AttachWindow(window);
    EXPECT_NE(SDL_GetCursor(), SDL_GetDefaultCursor());
    Cursor::SetCursor(nullptr, {0, 0});
    EXPECT_EQ(SDL_GetCursor(), SDL_GetDefaultCursor());

    // Detached before the window is destroyed, so Cursor is not left with a dangling pointer.
    Cursor::AttachWindow(nullptr);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace rn::test
