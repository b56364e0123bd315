#include <gmock/gmock.h>

#include "RunProcess.h"

namespace rn::test {
namespace {

using ::testing::HasSubstr;

// An expectation that cannot hold is a failed step of the run, never an aborted game.
TEST(HostileScriptRun, AListIndexPastAnyListIsAFailedExpectation) {
    const ProcessResult run =
        RunGame({"--headless", "--replay",
                 RN_SOURCE_DIR "/tests/reliability/fixtures/expect-twenty-digit-index.play.json"});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_THAT(run.out, HasSubstr("the record has nothing at /levelInfos/99999999999999999999/stars"));
}

}  // namespace
}  // namespace rn::test
