#pragma once

#include <SDL.h>

#include <memory>

#include <glm/glm.hpp>

namespace rn {

class Texture;

enum class CursorLockMode {
    None,      // the cursor goes where it likes
    Confined,  // the cursor cannot leave the game window
};

// The mouse cursor's picture and lock. Without a window (headless runs, tests) the choice is
// only kept, so it can still be read back.
class Cursor {
public:
    // A picture with its hot spot in pixels from the picture's upper-left corner, as cursor
    // files count it; a hot spot outside the picture is moved to its nearest edge. No texture:
    // the system's own cursor. Setting the same picture again costs nothing.
    static void SetCursor(std::shared_ptr<const Texture> texture, glm::ivec2 hotSpot);
    static const std::shared_ptr<const Texture>& texture();
    static glm::ivec2 hotSpot();

    static CursorLockMode lockState();
    static void SetLockState(CursorLockMode mode);

    // The window the cursor belongs to; nullptr lets go of it (before the window closes).
    static void AttachWindow(SDL_Window* window);
};

// The texture as SDL takes a colour cursor: RGBA rows from the top. The caller frees it.
SDL_Surface* MakeCursorSurface(const Texture& texture);

}  // namespace rn
