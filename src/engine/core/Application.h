#pragma once

namespace rn {

enum class RuntimePlatform { LinuxPlayer, Android, WebGLPlayer };

// What the game is running on. Desktop Linux is the real one; the others can be pretended
// from the command line so their layouts can be tried on a desktop.
struct Application {
    static inline RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    // A browser on a phone or tablet (only meaningful with WebGLPlayer).
    static inline bool isMobileBrowser = false;
};

}  // namespace rn
