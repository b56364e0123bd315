#pragma once

#include <string>

namespace rn {

// One JSON line telling a test outside the process what the screen shows, so it can aim the real
// mouse: the active scene, the frame and game time (scaled: a pause stops it), the screen size, every
// button with its rectangle (pixels, origin bottom left) and whether something else covers its middle,
// the texts shown (buttons and texts with the address a script names them by), the pictures with their tints,
// where the placed ninja stands and faces, and the main camera's view-projection (column-major) for aiming at
// world points.
std::string InterfaceReportLine();

}  // namespace rn
