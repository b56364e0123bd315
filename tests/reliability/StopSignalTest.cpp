#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include "RunProcess.h"
#include "TempFolder.h"

namespace rn::test {
namespace {

using ::testing::HasSubstr;

class StopSignal : public ::testing::TestWithParam<int> {};

// A closed terminal (SIGHUP) ends the run as Ctrl-C and a service stop do: the run's summary
// is printed and the game exits, rather than dying on the default action.
TEST_P(StopSignal, EndsTheRunCleanlyWithItsSummary) {
    TempFolder scratch;
    WriteFile(scratch / "long.play.json", R"({"steps": [{"wait": 36000}]})");
    const std::string output = (scratch / "out.txt").string();
    const int game = StartGame({"--headless", "--data-dir", (scratch / "data").string(), "--replay",
                                (scratch / "long.play.json").string()},
                               output);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (ReadFile(output).find("starting; data folder") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // into the frame loop
    kill(game, GetParam());
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, 0), game);

    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_THAT(ReadFile(output), HasSubstr(R"({"outcome")"));
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignal, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

}  // namespace
}  // namespace rn::test
