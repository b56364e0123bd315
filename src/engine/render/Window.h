#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rn {

struct WindowSettings {
    std::string title = "Ricochet Ninja";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    int msaaSamples = 4;
    // Whether to multisample when OpenGL runs on the processor (Mesa's llvmpipe and the like),
    // found with a hidden probe window first. There every sample is paid in CPU time: at 4 samples
    // a frame takes twice as long, the start a few hundred milliseconds more and ~45 MB more.
    bool multisampleInSoftware = true;
};

// The game window with its OpenGL 3.3 core context (OpenGL ES 3.0, WebGL2, in the browser). Without a display
// SDL's offscreen driver still gives a context (Mesa through EGL), so screenshots work on a headless machine.
class Window {
public:
    // Returns nothing and sets `error` when no window with GL can be had.
    static std::optional<Window> Open(const WindowSettings& settings, std::string& error);

    Window(Window&& other) noexcept;
    Window& operator=(Window&& other) noexcept;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    void ToggleFullscreen();
    void Present();

    // Drawable size in pixels (differs from the window size on high-DPI screens).
    int PixelWidth() const;
    int PixelHeight() const;
    bool IsOffscreen() const { return offscreen_; }
    SDL_Window* Handle() const { return window_; }

    // Reads the back buffer as RGBA rows, top row first.
    std::vector<std::uint8_t> ReadPixels() const;

private:
    Window(SDL_Window* window, SDL_GLContext context, bool offscreen);
    void Close();

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool offscreen_ = false;
};

}  // namespace rn
