/*
 * Runs the game with a text file in place of a controller and reads from its log and error output
 * what became of the commands. A bad line is reported and skipped, while a file that cannot be
 * opened ends the run.
 */
#include <gtest/gtest.h>

#include "RunProcess.h"
#include "TempFolder.h"

namespace rn::test {
namespace {

// A window without a display, as the offscreen tests of the executable use.
const std::map<std::string, std::string> kOffscreen = {
    {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}};

TEST(VirtualGamepad, SdlAnnouncesItToTheGameAndBadLinesAreNamedWithoutStoppingTheRun) {
    TempFolder data;
    const std::filesystem::path commands = data / "pad.txt";
    // Of these lines, "jump" is no button and 2 is beyond a trigger's range. The empty line and
    // the rest are valid; leftx accepts a negative number, which lefttrigger does not.
    WriteFile(commands,
              "button y down\nbutton y up\n\nbutton jump down\naxis lefttrigger 2\naxis leftx -0.5\n");
    const auto result = RunGame({"--mute", "--frames", "30", "--data-dir", data.Path().string(),
                                 "--virtual-gamepad", commands.string()},
                                kOffscreen);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string log = ReadFile(data / "log.txt");
    EXPECT_NE(log.find("Input: gamepad connected: Ricochet Ninja virtual gamepad"), std::string::npos) << log;
    for (const std::string& named :
         {"ignored 'button jump down' in " + commands.string() + ": no gamepad button 'jump'",
          "ignored 'axis lefttrigger 2' in " + commands.string() +
              ": axis lefttrigger takes a number from 0 to 1"}) {
        EXPECT_NE(log.find(named), std::string::npos) << named << "\n" << log;
    }
    // The text stops before "down" or "up", so it catches a complaint about either line.
    EXPECT_EQ(log.find("ignored 'button y"), std::string::npos) << log;
    EXPECT_EQ(log.find("ignored 'axis leftx"), std::string::npos) << log;
}

TEST(VirtualGamepad, AFileThatCannotBeOpenedStopsTheRunNamingIt) {
    TempFolder data;
    const std::filesystem::path missing = data / "no-such.fifo";
    const auto result = RunGame({"--mute", "--frames", "5", "--data-dir", data.Path().string(),
                                 "--virtual-gamepad", missing.string()},
                                kOffscreen);
    // The command line itself is well formed, so the code is 1 and not the 2 of a refused one.
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("--virtual-gamepad: cannot open " + missing.string()), std::string::npos)
        << result.err;
}

}  // namespace
}  // namespace rn::test
