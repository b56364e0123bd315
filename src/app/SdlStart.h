#pragma once

namespace rn {

// Starts SDL's video and game controller subsystems for a windowed run, before the game starts
// any thread of its own. Starting them may fork (D-Bus autolaunching a session bus), and a child
// forked while another thread holds an allocator lock deadlocks in it; with no other thread yet
// there is no such lock. A controller subsystem that cannot start is logged as a warning; a
// video one is left for the window to report. A headless run starts nothing.
void StartSdlBeforeAnyThread(bool headless);

}  // namespace rn
