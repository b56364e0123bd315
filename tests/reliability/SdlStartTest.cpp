#include <gmock/gmock.h>

#include <cstdlib>

#include "RunProcess.h"
#include "TempFolder.h"

namespace rn::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Under AddressSanitizer the game hung at its start: D-Bus forked from SDL_InitSubSystem while the
// sound synthesis threads ran, and the child waited for ever on an allocator lock one of them held.
TEST(SdlStart, EverySubsystemStartsBeforeTheGamesOwnThreads) {
    TempFolder data;
    const char* preloaded = std::getenv("LD_PRELOAD");
    const ProcessResult run =
        RunGame({"--mute", "--frames", "5", "--data-dir", data.Path().string()},
                {{"DISPLAY", ""},
                 {"WAYLAND_DISPLAY", ""},
                 {"SDL_VIDEODRIVER", "offscreen"},
                 {"SDL_AUDIODRIVER", "dummy"},
                 {"LD_PRELOAD", (preloaded ? std::string(preloaded) + " " : "") + RN_SDL_START_SHIM}});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.err, Not(HasSubstr("threads running"))) << run.err;
}

}  // namespace
}  // namespace rn::test
