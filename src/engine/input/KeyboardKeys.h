#pragma once

#include <SDL_scancode.h>

#include <span>
#include <string_view>

namespace rn {

// A key by its place on the keyboard (scancode), so bindings hold on any layout.
struct KeyboardKey {
    SDL_Scancode scancode;
    std::string_view name;  // the part after "<Keyboard>/"
};

std::span<const KeyboardKey> KeyboardKeys();

// Empty for keys the game cannot bind.
std::string_view KeyNameOf(SDL_Scancode scancode);

}  // namespace rn
