#pragma once

#include <glm/glm.hpp>

// The colours every look made by code takes from, so the ninja, the guards, the props and the
// field read as one set: soft, a little warm, with red kept for the ninja and for danger.
namespace Palette {

constexpr glm::vec4 Rgb(int r, int g, int b, float alpha = 1.0f) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, alpha};
}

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
constexpr glm::vec4 kGold = Rgb(246, 196, 58);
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
