#pragma once

#include <glm/glm.hpp>

// The game's colours, in one place. The interface speaks one language: dark navy surfaces, one
// colour per kind of choice, gold for what is earned. The looks made by code take from a second
// set, so the ninja, the guards, the props and the field read as one: soft, a little warm, with
// red kept for the ninja and for danger.
namespace Palette {

constexpr glm::vec4 Rgb(int r, int g, int b, float alpha = 1.0f) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, alpha};
}

// ---- The interface
// Surfaces
inline constexpr glm::vec4 kPanel{0.11f, 0.13f, 0.21f, 1.0f};
inline constexpr glm::vec4 kRow{0.16f, 0.18f, 0.28f, 1.0f};    // an entry on a panel, a button on a bar
inline constexpr glm::vec4 kTrack{0.05f, 0.06f, 0.10f, 1.0f};  // under a progress bar
// Behind a counter over the field: dark enough for white text on a bright day, light enough to be
// seen on a night field.
inline constexpr glm::vec4 kShade{0.07f, 0.09f, 0.18f, 0.62f};
inline constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.6f};

// Choices
inline constexpr glm::vec4 kGo{0.20f, 0.65f, 0.30f, 1.0f};      // play on, collect, upgrade
inline constexpr glm::vec4 kCalm{0.30f, 0.36f, 0.52f, 1.0f};    // back, no, a plain switch
inline constexpr glm::vec4 kWarn{0.80f, 0.25f, 0.25f, 1.0f};    // leave, delete
inline constexpr glm::vec4 kAccent{0.90f, 0.50f, 0.18f, 1.0f};  // try again, open
inline constexpr glm::vec4 kReward{0.85f, 0.68f, 0.10f, 1.0f};  // more for an advertisement

// Highlights
inline constexpr glm::vec4 kGold{1.0f, 0.80f, 0.22f, 1.0f};       // progress, the selected frame, warnings
inline constexpr glm::vec4 kSelected{0.90f, 0.45f, 0.55f, 1.0f};  // the open tab
inline constexpr glm::vec4 kOwned{0.45f, 0.95f, 0.50f, 1.0f};     // tint of the tick on what is had
inline constexpr glm::vec4 kLocked{0.95f, 0.30f, 0.30f, 1.0f};    // tint of the lock on what is not
inline constexpr glm::vec4 kShort{1.0f, 0.42f, 0.36f, 1.0f};      // a price that cannot be paid, and why
// Tints of the painted gold stars.
inline constexpr glm::vec4 kStarLit{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kStarUnlit{0.34f, 0.36f, 0.46f, 1.0f};

// ---- The looks
// People. Skin is the face material's tone (the face pictures are drawn on white).
constexpr glm::vec4 kSkin = Rgb(238, 202, 172);
constexpr glm::vec4 kHands = Rgb(226, 186, 154);
constexpr glm::vec4 kNinjaSuit = Rgb(34, 34, 46);
constexpr glm::vec4 kNinjaWrap = Rgb(62, 62, 78);  // shin and arm wraps, lighter than the suit
constexpr glm::vec4 kNinjaRed = Rgb(214, 38, 32);  // scarf and headband: the ninja's own colour
constexpr glm::vec4 kGuardUniform = Rgb(48, 76, 140);
constexpr glm::vec4 kGuardTrousers = Rgb(32, 40, 66);
constexpr glm::vec4 kGuardCap = Rgb(28, 40, 84);
constexpr glm::vec4 kBoots = Rgb(24, 20, 20);
constexpr glm::vec4 kLeather = Rgb(62, 44, 30);

// Materials.
constexpr glm::vec4 kSteel = Rgb(200, 206, 216);
constexpr glm::vec4 kIron = Rgb(82, 84, 92);
constexpr glm::vec4 kDarkMetal = Rgb(56, 58, 66);
constexpr glm::vec4 kBlackWood = Rgb(36, 30, 30);
constexpr glm::vec4 kWood = Rgb(156, 104, 62);
constexpr glm::vec4 kDarkWood = Rgb(108, 70, 42);
constexpr glm::vec4 kGoldPaint =
    Rgb(246, 196, 58);  // gilded things on the field, warmer than the interface's gold
constexpr glm::vec4 kGlass = Rgb(160, 206, 232);
constexpr glm::vec4 kRubber = Rgb(38, 38, 42);
constexpr glm::vec4 kPaper = Rgb(246, 240, 226);

// Signals: what the player must notice.
constexpr glm::vec4 kDanger = Rgb(236, 64, 44);
constexpr glm::vec4 kSafe = Rgb(72, 222, 96);
constexpr glm::vec4 kCurrent = Rgb(120, 215, 255);
constexpr glm::vec4 kWarningYellow = Rgb(255, 204, 26);
constexpr glm::vec4 kLampLight = Rgb(255, 214, 140);
constexpr glm::vec4 kGem = Rgb(60, 226, 236);

}  // namespace Palette
