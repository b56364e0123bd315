/*
 * Opens the SDL window with its OpenGL context, shows finished frames and reads them back. Open
 * starts SDL's video subsystem, may probe whether OpenGL runs in software, then creates the window
 * and passes both handles to a Window, their only owner. Moving hands them on, and Close, reached
 * from the destructor and from move assignment, releases them. Present and ReadPixels issue GL
 * calls to whichever context is current; creating the context in Open makes it this window's.
 */
#include "engine/render/Window.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/GlPlatform.h"
#include "engine/render/OpenGl.h"

namespace rn {
namespace {

// An empty variable counts as unset.
bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// Matches by substring, since a driver may add details after the name, as in "llvmpipe (LLVM
// ...)". A null name counts as hardware.
bool IsSoftwareRasterizer(const char* renderer) {
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
        if (renderer && std::strstr(renderer, name)) {
            return true;
        }
    }
    return false;
}

// A hidden window's context tells which OpenGL this machine has; video must be up.
bool RendersInSoftware() {
    GlPlatform::SetContextAttributes(0);
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!probe) {
        return false;
    }
    // Stays false when the probe gets no context, so a failed probe leaves multisampling on.
    bool software = false;
    if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
        software = IsSoftwareRasterizer(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(probe);
    return software;
}

// The browser has no spare window to probe with; the page asks a spare canvas instead.
bool DrawsInSoftware() {
    return GlPlatform::HasSpareWindows() ? RendersInSoftware() : GlPlatform::PageDrawsInSoftware();
}

}  // namespace

std::optional<Window> Window::Open(const WindowSettings& settings, std::string& error) {
    // A driver named in SDL_VIDEODRIVER wins over this choice. The hint has to be set before
    // SDL_InitSubSystem, which picks the driver.
    const bool offscreen = GlPlatform::HasSpareWindows() && !HasDisplay() && !std::getenv("SDL_VIDEODRIVER");
    if (offscreen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start video: ") + SDL_GetError();
        return std::nullopt;
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    SDL_Window* window = nullptr;
    int msaaSamples = settings.msaaSamples;
    // The probe comes last in the condition, so its cost is paid only when samples are wanted but
    // not in software.
    if (msaaSamples > 0 && !settings.multisampleInSoftware && DrawsInSoftware()) {
        Log("OpenGL runs in software here: no multisampling");
        msaaSamples = 0;
    }
    // Ask for multisampling first and fall back to none when the driver refuses it.
    for (int samples : {msaaSamples, 0}) {
        // SDL reads these attributes while creating the window, so each attempt sets them first
        // and needs a new window. With 4 samples the attempts are 4, then 0; with 0 the loop
        // breaks after the first.
        GlPlatform::SetContextAttributes(samples);
        window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  settings.width, settings.height, flags);
        if (window) {
            SDL_GLContext context = SDL_GL_CreateContext(window);
            if (context) {
                SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
                // Asks SDL for the driver in use, because SDL_VIDEODRIVER can select "offscreen"
                // while the local flag is false.
                const bool isOffscreen = std::strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0;
                Log(std::string("OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
                    reinterpret_cast<const char*>(glGetString(GL_RENDERER)) +
                    (isOffscreen ? " (offscreen)" : ""));
                return Window(window, context, isOffscreen);
            }
            SDL_DestroyWindow(window);
            window = nullptr;
        }
        if (samples == 0) {
            break;
        }
    }
    error = std::string("cannot create an ") + GlPlatform::ContextName() + " window: " + SDL_GetError();
    // Pairs with SDL_InitSubSystem above; after a successful Open, Close does this instead.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return std::nullopt;
}

Window::Window(SDL_Window* window, SDL_GLContext context, bool offscreen)
    : window_(window), context_(context), offscreen_(offscreen) {}

// The source is left with null handles, so its destructor releases nothing and video is not quit
// twice.
Window::Window(Window&& other) noexcept
    : window_(std::exchange(other.window_, nullptr)),
      context_(std::exchange(other.context_, nullptr)),
      offscreen_(other.offscreen_) {}

Window& Window::operator=(Window&& other) noexcept {
    if (this != &other) {
        Close();
        window_ = std::exchange(other.window_, nullptr);
        context_ = std::exchange(other.context_, nullptr);
        offscreen_ = other.offscreen_;
    }
    return *this;
}

Window::~Window() {
    Close();
}

// The context goes before its window. Video is quit only along with a window, once per successful
// Open, and the nulled handles make a second call do nothing.
void Window::Close() {
    if (context_) {
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
    }
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void Window::ToggleFullscreen() {
    // SDL's desktop flag contains the plain fullscreen bit, so either kind of fullscreen counts
    // here.
    const bool isFullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::Present() {
    SDL_GL_SwapWindow(window_);
    if (offscreen_) {
        // Off screen no swap ever waits for the drawing, so without this Mesa queues frame after
        // frame and its memory grows by gigabytes.
        glFinish();
    }
}

int Window::PixelWidth() const {
    int width = 0;
    SDL_GL_GetDrawableSize(window_, &width, nullptr);
    return width;
}

int Window::PixelHeight() const {
    int height = 0;
    SDL_GL_GetDrawableSize(window_, nullptr, &height);
    return height;
}

// Call it before Present, as a swap leaves the back buffer undefined, and with the default
// framebuffer bound for reading, which GL_BACK needs.
std::vector<std::uint8_t> Window::ReadPixels() const {
    const int width = PixelWidth();
    const int height = PixelHeight();
    std::vector<std::uint8_t> bottomUp(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    const size_t row = static_cast<size_t>(width) * 4;
    // OpenGL delivers the bottom row first: at height 720, output row 0 comes from input row 719.
    for (int y = 0; y < height; ++y) {
        std::memcpy(topDown.data() + y * row, bottomUp.data() + (height - 1 - y) * row, row);
    }
    return topDown;
}

}  // namespace rn
