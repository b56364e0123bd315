#pragma once

// The interface's text sizes in reference units of the 1920x1080 canvas: five steps a quarter apart,
// so that a title, a heading, a label and a caption never come out nearly but not quite alike.
namespace TypeScale {

inline constexpr float kTitle = 80.0f;    // a screen's one headline: the result, the pause
inline constexpr float kHeading = 60.0f;  // page titles, counters, the level's line
inline constexpr float kLabel = 48.0f;    // button captions, values
inline constexpr float kBody = 40.0f;     // sentences, smaller buttons
inline constexpr float kCaption = 32.0f;  // hints, names under icons, progress

}  // namespace TypeScale
