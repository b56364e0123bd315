#pragma once

#include <glm/vec4.hpp>

// The interface's colours, in one place so that every screen speaks the same language: dark navy
// surfaces, one colour per kind of choice, gold for what is earned.
namespace Palette {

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

}  // namespace Palette
