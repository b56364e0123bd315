#include <gmock/gmock.h>

#include "RunProcess.h"
#include "TempFolder.h"

namespace rn::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

struct OutputRun {
    const char* name;
    const char* arguments;  // OUT stands for the output's path
    const char* error;      // the line the game must print
    const char* success;    // a line it must not print, or nullptr
};

void PrintTo(const OutputRun& run, std::ostream* out) {
    *out << run.name;
}

class OutputOnAFullDisk : public ::testing::TestWithParam<OutputRun> {};

// A file size limit of one block refuses writes as a full disk does (SIGXFSZ ignored, as a disk
// sends none); what the game could not write whole it must say, and leave nothing half written.
TEST_P(OutputOnAFullDisk, FailsSayingWhyAndLeavesNoPartialFile) {
    TempFolder scratch;
    const fs::path out = scratch / "out";
    fs::create_directory(out);
    std::string arguments = GetParam().arguments;
    arguments.replace(arguments.find("OUT"), 3, out.string());
    const ProcessResult run =
        RunProcess("/bin/sh",
                   {"-c", "trap '' XFSZ; ulimit -f 1; exec " RN_APP_PATH " --data-dir " +
                              (scratch / "data").string() + " " + arguments},
                   {{"DISPLAY", ""},
                    {"WAYLAND_DISPLAY", ""},
                    {"SDL_VIDEODRIVER", "offscreen"},
                    {"SDL_AUDIODRIVER", "dummy"}});

    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_THAT(run.err, HasSubstr(GetParam().error));
    EXPECT_THAT(run.err, HasSubstr("File too large"));
    if (GetParam().success) {
        EXPECT_THAT(run.err, Not(HasSubstr(GetParam().success)));
    }
    EXPECT_THAT(EntryNames(out), IsEmpty()) << "no partial file";
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, OutputOnAFullDisk,
    ::testing::Values(OutputRun{"Screenshot", "--mute --frames 3 --screenshot OUT/shot.png",
                                "cannot write screenshot", "screenshot written"},
                      OutputRun{"Sounds", "--export-sounds OUT", "cannot write", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rn::test
