/*
 * Runs the game executable with chosen arguments and judges it from outside, by its exit code,
 * captured output, log and exported files. Runs that write a log or a picture get a TempFolder of
 * their own as data folder, so that nothing carries over between them. Runs that open a window
 * blank DISPLAY and WAYLAND_DISPLAY and pick SDL's offscreen driver, so they need no desktop. The
 * refusals form a table that one parameterized test walks through.
 */
#include <gtest/gtest.h>
#include <stb_image.h>

#include "RunProcess.h"
#include "TempFolder.h"

namespace rn::test {
namespace {

TEST(GameExecutable, HeadlessRunExitsCleanlyAndLogsToDataFolder) {
    TempFolder data;
    const auto result = RunGame({"--headless", "--frames", "10", "--data-dir", data.Path().string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const std::string log = ReadFile(data / "log.txt");
    // Both texts are looked for anywhere in the log, so other lines may be added around them. The
    // count in the second has to match the --frames value passed above.
    EXPECT_NE(log.find("Ricochet Ninja"), std::string::npos) << log;
    EXPECT_NE(log.find("headless run finished after 10 frames"), std::string::npos) << log;
}

struct BadCommandLine {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // characters GoogleTest accepts there: letters, digits and underscores.
    std::string name;
    std::vector<std::string> arguments;
    // A part of the expected error output, not the whole of it; the usage text has to appear as
    // well.
    std::string message;
};

class GameExecutableRefuses : public ::testing::TestWithParam<BadCommandLine> {};

TEST_P(GameExecutableRefuses, WithExitCodeTwoAndUsage) {
    const auto result = RunGame(GetParam().arguments);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find(GetParam().message), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("usage: ricochet-ninja"), std::string::npos);
}

// Negative hands "-3" to --frames and expects the complaint about its value, so a leading dash
// must not turn the value into an option of its own. WindowTooSmall is well formed and fails by
// range alone, since 10 is below 160. The limit in NegativeSeed, 4294967295, is the largest 32-bit
// unsigned number. A changed message in the game has to be changed here too.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameExecutableRefuses,
    ::testing::Values(
        BadCommandLine{"Unknown", {"--bogus"}, "unknown option '--bogus'"},
        BadCommandLine{"MissingValue", {"--frames"}, "--frames needs a value"},
        BadCommandLine{
            "NotANumber", {"--frames", "ten"}, "--frames needs a positive whole number, not 'ten'"},
        BadCommandLine{"Negative", {"--frames", "-3"}, "positive whole number"},
        BadCommandLine{"StrayArgument", {"--headless", "level.json"}, "unknown option 'level.json'"},
        BadCommandLine{"EmptyDataFolder",
                       {"--headless", "--data-dir", "", "--frames", "1"},
                       "--data-dir needs a folder, not an empty text"},
        BadCommandLine{"WindowWithoutHeight", {"--window", "720"}, "--window needs WIDTHxHEIGHT in pixels"},
        BadCommandLine{"WindowTooSmall", {"--window", "10x10"}, "each from 160 to 8192"},
        BadCommandLine{"NegativeSeed", {"--seed", "-1"}, "--seed needs a whole number from 0 to 4294967295"},
        BadCommandLine{"UnknownPlatform",
                       {"--platform", "ios"},
                       "--platform needs android, web-mobile or web-desktop, not 'ios'"},
        BadCommandLine{
            "RecordHeadless", {"--headless", "--record", "x.play.json"}, "--record writes down live play"},
        BadCommandLine{"VirtualGamepadHeadless",
                       {"--headless", "--virtual-gamepad", "pad.fifo"},
                       "--virtual-gamepad plays through the window's controller events"}),
    [](const auto& info) { return info.param.name; });

TEST(GameExecutable, HelpAndVersionExitZero) {
    EXPECT_EQ(RunGame({"--help"}).exitCode, 0);
    const auto version = RunGame({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // A backward search from position 0 can match only at 0, so this asks whether the output
    // starts with the name.
    EXPECT_EQ(version.out.rfind("ricochet-ninja ", 0), 0u) << version.out;
}

TEST(GameExecutable, ScreenshotWithoutDisplayShowsTheLevelField) {
    TempFolder data;
    const auto png = data / "shot.png";
    // Built from the source folder fixed at compile time, so the test finds the level from
    // whatever folder it is started in.
    const std::string level = std::string(RN_SOURCE_DIR) + "/data/levels/01.json";
    const auto result = RunGame(
        {"--frames", "5", "--screenshot", png.string(), "--data-dir", data.Path().string(), "--level", level},
        {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", "offscreen"}});
    // Stops here on failure, because without a finished run there may be no picture to decode.
    ASSERT_EQ(result.exitCode, 0) << result.err;
    int width = 0, height = 0, channels = 0;
    // The last argument makes stb_image deliver four bytes a pixel whatever the file holds, which
    // the factor 4 in the lookup below relies on; channels still receives the file's own count.
    unsigned char* pixels = stbi_load(png.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(width, 1280);
    EXPECT_EQ(height, 720);
    const auto at = [&](int x, int y) { return pixels + (y * width + x) * 4; };
    // Most of the screen's middle is the first level's grass, whatever stands on it.
    int grass = 0, sampled = 0;
    // 30 rows of 53 columns give 1590 samples, so at least 796 of them must be grass to pass the
    // check below.
    for (int y = 240; y < 480; y += 8) {
        for (int x = 430; x < 850; x += 8) {
            const unsigned char* p = at(x, y);
            // Counts a pixel when green leads both red and blue by more than 40. The bytes are
            // widened to int before the addition, so bright values do not wrap round.
            grass += p[1] > p[0] + 40 && p[1] > p[2] + 40;
            ++sampled;
        }
    }
    EXPECT_GT(grass * 2, sampled) << grass << " of " << sampled << " sampled pixels are grass";
    const unsigned char* sky = at(1270, 710);  // beyond the field, the day's background
    EXPECT_GT(sky[2], sky[0] + 40) << "blue over red";
    stbi_image_free(pixels);
}

// The script's screen, or the command line's --window over it.
TEST(GameExecutable, AScriptPlaysInAWindowOfItsScreenSizeUnlessTheCommandLineNamesOne) {
    struct Case {
        const char* what;
        std::vector<std::string> extra;
        int width, height;
    };
    const Case cases[] = {
        {"the script's", {}, 360, 640},
        {"the command line's", {"--window", "720x1280"}, 720, 1280},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder for each case, so the second cannot pass on the picture left by the
        // first.
        TempFolder data;
        const auto script = data / "upright.play.json";
        WriteFile(script,
                  R"({"level": "01.json", "screen": [360, 640], "steps": [{"waitFor": "levelReady"}]})");
        const auto png = data / "shot.png";
        std::vector<std::string> arguments{"--replay",   script.string(), "--screenshot",
                                           png.string(), "--data-dir",    data.Path().string()};
        // The first case adds nothing here and so leaves the script's screen in force.
        arguments.insert(arguments.end(), c.extra.begin(), c.extra.end());
        const auto result =
            RunGame(arguments, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", "offscreen"}});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        int width = 0, height = 0, channels = 0;
        // Reads only the size from the picture's header, so there are no pixels to free.
        ASSERT_TRUE(stbi_info(png.c_str(), &width, &height, &channels)) << png;
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
    }
}

TEST(GameExecutable, MuteChoosesTheSilentBackend) {
    TempFolder data;
    const auto result = RunGame({"--mute", "--frames", "2", "--data-dir", data.Path().string()},
                                {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", "offscreen"}});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The evidence is the option's name in the log; the sound itself is not examined.
    EXPECT_NE(ReadFile(data / "log.txt").find("--mute"), std::string::npos);
}

TEST(GameExecutable, ExportsEverySoundAsWav) {
    TempFolder out;
    const auto result = RunGame({"--export-sounds", out.Path().string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    for (const char* name : {"menuSound", "swordSound", "airAlarmSound"}) {
        const std::string wav = ReadFile(out / (std::string(name) + ".wav"));
        // A plain WAV header takes 44 bytes, so a larger file also holds sample data.
        ASSERT_GT(wav.size(), 44u) << name;
        EXPECT_EQ(wav.substr(0, 4), "RIFF") << name;
    }
}

}  // namespace
}  // namespace rn::test
