#pragma once

namespace rn {

// The size of what the game draws into, in pixels (the drawable size on high-DPI screens). The
// renderer keeps it current each frame; headless runs keep a fixed size so screen rays still work.
struct Screen {
    static inline int width = 1280;
    static inline int height = 720;
};

}  // namespace rn
