#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <cstdlib>
#include <cstring>

#include "engine/render/Window.h"

namespace rn::test {
namespace {

// Where OpenGL runs on the processor (Mesa's llvmpipe, as on the build machines) a window that
// may leave multisampling out gets none; one that insists gets its samples.
TEST(WindowMultisampling, IsLeftOutWhereOpenGlRunsInSoftwareUnlessInsistedOn) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Other suites of this program draw with their own window: theirs stays current afterwards.
    SDL_Window* previousWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext previousContext = SDL_GL_GetCurrentContext();
    for (const bool insist : {false, true}) {
        WindowSettings settings;
        settings.width = 64;
        settings.height = 64;
        settings.msaaSamples = 4;
        settings.multisampleInSoftware = insist;
        std::string error;
        std::optional<Window> window = Window::Open(settings, error);
        ASSERT_TRUE(window) << error;
        const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        if (!renderer || !std::strstr(renderer, "llvmpipe")) {
            GTEST_SKIP() << "OpenGL here is " << (renderer ? renderer : "unknown") << ", not llvmpipe";
        }
        GLint samples = -1;
        glGetIntegerv(GL_SAMPLES, &samples);
        EXPECT_EQ(samples, insist ? 4 : 0) << (insist ? "insisting" : "may leave it out");
    }
    if (previousWindow) {
        SDL_GL_MakeCurrent(previousWindow, previousContext);
    }
}

}  // namespace
}  // namespace rn::test
