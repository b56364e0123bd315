#pragma once

#include <functional>

namespace rn {

// Runs `frame` until it returns false, and returns true once it has. The desktop loops right
// here. A browser page must get control back between frames, so there each call becomes one of
// the page's animation frames and this returns false at once: `frame` must own (or share) all it
// uses, since the caller's stack is gone when it runs.
bool RunFrames(std::function<bool()> frame);

}  // namespace rn
