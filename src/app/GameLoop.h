#pragma once

#include "CommandLine.h"

namespace rn {

// Runs frames until the game quits, the frame limit is reached or a stop signal arrives.
// Headless runs use a fixed 1/60 s step so runs repeat exactly; windowed runs use real time.
int RunGameLoop(const Options& options);

}  // namespace rn
