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
    EXPECT_NE(log.find("Ricochet Ninja"), std::string::npos) << log;
    EXPECT_NE(log.find("headless run finished after 10 frames"), std::string::npos) << log;
}

struct BadCommandLine {
    std::string name;
    std::vector<std::string> arguments;
    std::string message;
};

class GameExecutableRefuses : public ::testing::TestWithParam<BadCommandLine> {};

TEST_P(GameExecutableRefuses, WithExitCodeTwoAndUsage) {
    const auto result = RunGame(GetParam().arguments);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find(GetParam().message), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("usage: ricochet-ninja"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameExecutableRefuses,
    ::testing::Values(
        BadCommandLine{"Unknown", {"--bogus"}, "unknown option '--bogus'"},
        BadCommandLine{"MissingValue", {"--frames"}, "--frames needs a value"},
        BadCommandLine{
            "NotANumber", {"--frames", "ten"}, "--frames needs a positive whole number, not 'ten'"},
        BadCommandLine{"Negative", {"--frames", "-3"}, "positive whole number"},
        BadCommandLine{"StrayArgument", {"--headless", "level.json"}, "unknown option 'level.json'"}),
    [](const auto& info) { return info.param.name; });

TEST(GameExecutable, HelpAndVersionExitZero) {
    EXPECT_EQ(RunGame({"--help"}).exitCode, 0);
    const auto version = RunGame({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out.rfind("ricochet-ninja ", 0), 0u) << version.out;
}

TEST(GameExecutable, ScreenshotWithoutDisplayHasTheClearColour) {
    TempFolder data;
    const auto png = data / "shot.png";
    const auto result =
        RunGame({"--frames", "2", "--screenshot", png.string(), "--data-dir", data.Path().string()},
                {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", "offscreen"}});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(png.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(width, 1280);
    EXPECT_EQ(height, 720);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{640, 360}, std::pair{1279, 719}}) {
        const unsigned char* p = pixels + (y * width + x) * 4;
        EXPECT_NEAR(p[0], 115, 1) << x << "," << y;  // 0.45
        EXPECT_NEAR(p[1], 179, 1);                   // 0.70
        EXPECT_NEAR(p[2], 230, 1);                   // 0.90
    }
    stbi_image_free(pixels);
}

}  // namespace
}  // namespace rn::test
