/*
 * Keeps one process-wide choice of cursor picture, hot spot and lock mode, and hands it to SDL
 * while a window is attached. The setters record their values first and then call the helpers that
 * talk to SDL, which do nothing without a window. Attaching a window replays the record, so the
 * setters may be called before there is one.
 */
#include "engine/ui/Cursor.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace rn {
namespace {

struct CursorState {
    std::shared_ptr<const Texture> texture;
    // The texture's version when it was last set, so that setting the same object after its pixels
    // changed builds a new cursor.
    std::uint64_t version = 0;
    glm::ivec2 hotSpot{0};
    CursorLockMode lock = CursorLockMode::None;
    SDL_Window* window = nullptr;
    SDL_Cursor* made = nullptr;  // ours, freed when replaced
    bool warned = false;         // a driver without cursors says so once, not at every change
};

CursorState& State() {
    static CursorState state;
    return state;
}

void ShowPicture(CursorState& state) {
    if (!state.window) {
        return;
    }
    SDL_Cursor* next = nullptr;
    if (state.texture) {
        SDL_Surface* surface = MakeCursorSurface(*state.texture);
        next = surface ? SDL_CreateColorCursor(surface, state.hotSpot.x, state.hotSpot.y) : nullptr;
        // The surface is only needed while the cursor is made.
        SDL_FreeSurface(surface);
        if (!next && !state.warned) {
            state.warned = true;
            LogWarning("Cursor picture " + state.texture->name() + " not shown: " + SDL_GetError());
        }
    }
    // The new cursor goes in before the old one is freed, so the one on screen is not pulled away.
    // A null `next`, from no texture or a failure, means the system cursor.
    SDL_SetCursor(next ? next : SDL_GetDefaultCursor());
    if (state.made) {
        SDL_FreeCursor(state.made);
    }
    state.made = next;
}

void ApplyLock(const CursorState& state) {
    if (state.window) {
        SDL_SetWindowMouseGrab(state.window, state.lock == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
    }
}

}  // namespace

SDL_Surface* MakeCursorSurface(const Texture& texture) {
    const int width = texture.width();
    const int height = texture.height();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        return nullptr;
    }
    // Textures keep their bottom row first.
    const auto& pixels = texture.pixels();
    // Rows are turned over: at height 32, surface row 0 takes texture row 31. Stepping by pitch
    // allows for padded surface rows.
    for (int row = 0; row < height; ++row) {
        auto* target =
            static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(row) * surface->pitch;
        std::memcpy(target, &pixels[static_cast<std::size_t>(height - 1 - row) * width], width * 4u);
    }
    return surface;
}

void Cursor::SetCursor(std::shared_ptr<const Texture> texture, glm::ivec2 hotSpot) {
    CursorState& state = State();
    if (texture) {
        // For a 32x32 picture, (40, -3) becomes (31, 0).
        hotSpot = glm::clamp(hotSpot, glm::ivec2(0), glm::ivec2(texture->width() - 1, texture->height() - 1));
    } else {
        hotSpot = glm::ivec2(0);
    }
    const std::uint64_t version = texture ? texture->version() : 0;
    if (texture == state.texture && version == state.version && hotSpot == state.hotSpot) {
        return;
    }
    state.texture = std::move(texture);
    state.version = version;
    state.hotSpot = hotSpot;
    ShowPicture(state);
}

const std::shared_ptr<const Texture>& Cursor::texture() {
    return State().texture;
}

glm::ivec2 Cursor::hotSpot() {
    return State().hotSpot;
}

CursorLockMode Cursor::lockState() {
    return State().lock;
}

void Cursor::SetLockState(CursorLockMode mode) {
    CursorState& state = State();
    state.lock = mode;
    ApplyLock(state);
}

void Cursor::AttachWindow(SDL_Window* window) {
    CursorState& state = State();
    // Letting go undoes the grab and the picture while the old window pointer is still held.
    // Texture and lock stay recorded for the next window.
    if (state.window && !window) {
        SDL_SetWindowMouseGrab(state.window, SDL_FALSE);
        SDL_SetCursor(SDL_GetDefaultCursor());
        if (state.made) {
            SDL_FreeCursor(state.made);
            state.made = nullptr;
        }
    }
    state.window = window;
    if (window) {
        ShowPicture(state);
        ApplyLock(state);
    }
}

}  // namespace rn
