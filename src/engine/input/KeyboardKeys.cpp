/*
 * Pairs SDL scancodes with the key names used in binding paths. A single constant table serves
 * both functions: one hands out the whole table, the other searches it by scancode, so a key added
 * to the table is known to both.
 */
#include "engine/input/KeyboardKeys.h"

#include <algorithm>
#include <array>

namespace rn {

namespace {

// SDL names scancodes after the US layout, so a name means a position and not the printed letter:
// on a French AZERTY keyboard the key marked A is "q" here. Left and right modifiers are separate
// entries. The array's size is deduced from the list. Names are string literals, so views of them
// stay valid for the whole run.
constexpr std::array kKeys{
    KeyboardKey{SDL_SCANCODE_A, "a"},
    KeyboardKey{SDL_SCANCODE_B, "b"},
    KeyboardKey{SDL_SCANCODE_C, "c"},
    KeyboardKey{SDL_SCANCODE_D, "d"},
    KeyboardKey{SDL_SCANCODE_E, "e"},
    KeyboardKey{SDL_SCANCODE_F, "f"},
    KeyboardKey{SDL_SCANCODE_G, "g"},
    KeyboardKey{SDL_SCANCODE_H, "h"},
    KeyboardKey{SDL_SCANCODE_I, "i"},
    KeyboardKey{SDL_SCANCODE_J, "j"},
    KeyboardKey{SDL_SCANCODE_K, "k"},
    KeyboardKey{SDL_SCANCODE_L, "l"},
    KeyboardKey{SDL_SCANCODE_M, "m"},
    KeyboardKey{SDL_SCANCODE_N, "n"},
    KeyboardKey{SDL_SCANCODE_O, "o"},
    KeyboardKey{SDL_SCANCODE_P, "p"},
    KeyboardKey{SDL_SCANCODE_Q, "q"},
    KeyboardKey{SDL_SCANCODE_R, "r"},
    KeyboardKey{SDL_SCANCODE_S, "s"},
    KeyboardKey{SDL_SCANCODE_T, "t"},
    KeyboardKey{SDL_SCANCODE_U, "u"},
    KeyboardKey{SDL_SCANCODE_V, "v"},
    KeyboardKey{SDL_SCANCODE_W, "w"},
    KeyboardKey{SDL_SCANCODE_X, "x"},
    KeyboardKey{SDL_SCANCODE_Y, "y"},
    KeyboardKey{SDL_SCANCODE_Z, "z"},
    KeyboardKey{SDL_SCANCODE_1, "1"},
    KeyboardKey{SDL_SCANCODE_2, "2"},
    KeyboardKey{SDL_SCANCODE_3, "3"},
    KeyboardKey{SDL_SCANCODE_4, "4"},
    KeyboardKey{SDL_SCANCODE_5, "5"},
    KeyboardKey{SDL_SCANCODE_6, "6"},
    KeyboardKey{SDL_SCANCODE_7, "7"},
    KeyboardKey{SDL_SCANCODE_8, "8"},
    KeyboardKey{SDL_SCANCODE_9, "9"},
    KeyboardKey{SDL_SCANCODE_0, "0"},
    KeyboardKey{SDL_SCANCODE_SPACE, "space"},
    KeyboardKey{SDL_SCANCODE_RETURN, "enter"},
    KeyboardKey{SDL_SCANCODE_ESCAPE, "escape"},
    KeyboardKey{SDL_SCANCODE_TAB, "tab"},
    KeyboardKey{SDL_SCANCODE_BACKSPACE, "backspace"},
    KeyboardKey{SDL_SCANCODE_UP, "upArrow"},
    KeyboardKey{SDL_SCANCODE_DOWN, "downArrow"},
    KeyboardKey{SDL_SCANCODE_LEFT, "leftArrow"},
    KeyboardKey{SDL_SCANCODE_RIGHT, "rightArrow"},
    KeyboardKey{SDL_SCANCODE_LSHIFT, "leftShift"},
    KeyboardKey{SDL_SCANCODE_RSHIFT, "rightShift"},
    KeyboardKey{SDL_SCANCODE_LCTRL, "leftCtrl"},
    KeyboardKey{SDL_SCANCODE_RCTRL, "rightCtrl"},
    KeyboardKey{SDL_SCANCODE_LALT, "leftAlt"},
    KeyboardKey{SDL_SCANCODE_RALT, "rightAlt"},
    KeyboardKey{SDL_SCANCODE_F1, "f1"},
    KeyboardKey{SDL_SCANCODE_F2, "f2"},
    KeyboardKey{SDL_SCANCODE_F3, "f3"},
    KeyboardKey{SDL_SCANCODE_F4, "f4"},
    KeyboardKey{SDL_SCANCODE_F5, "f5"},
    KeyboardKey{SDL_SCANCODE_F6, "f6"},
    KeyboardKey{SDL_SCANCODE_F7, "f7"},
    KeyboardKey{SDL_SCANCODE_F8, "f8"},
    KeyboardKey{SDL_SCANCODE_F9, "f9"},
    KeyboardKey{SDL_SCANCODE_F10, "f10"},
    KeyboardKey{SDL_SCANCODE_F11, "f11"},
    KeyboardKey{SDL_SCANCODE_F12, "f12"},
};

}  // namespace

// The span refers to the constant table itself, so callers may keep it.
std::span<const KeyboardKey> KeyboardKeys() {
    return kKeys;
}

std::string_view KeyNameOf(SDL_Scancode scancode) {
    // Scans from the front and takes the first match, so a scancode should be listed only once.
    auto found = std::find_if(kKeys.begin(), kKeys.end(),
                              [scancode](const KeyboardKey& key) { return key.scancode == scancode; });
    // SDL_SCANCODE_RETURN gives "enter", while the keypad's own enter key is not in the table and
    // gives an empty view.
    return found == kKeys.end() ? std::string_view{} : found->name;
}

}  // namespace rn
