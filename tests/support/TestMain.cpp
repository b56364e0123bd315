// Every test program starts here: sound goes to the silent backends unless the caller asked for
// another, so suites run the same on a desktop, a server and under CI, and so do games they start.
// Code that saves without a test having opened a store of its own saves in a scratch folder of
// this program's, never in the player's data folder.
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdlib>

#include "TempFolder.h"
#include "engine/storage/SettingsStore.h"

namespace {

// Removed at exit by the process that made it only: a forked death test exits through the same
// static objects and must not take the folder from under its parent.
class ProgramScratchFolder {
public:
    ProgramScratchFolder() : owner_(getpid()) {}
    ~ProgramScratchFolder() {
        if (getpid() != owner_) {
            folder_.release();
        }
    }
    const std::filesystem::path& Path() const { return folder_->Path(); }

private:
    pid_t owner_;
    std::unique_ptr<rn::test::TempFolder> folder_ = std::make_unique<rn::test::TempFolder>();
};

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    static const ProgramScratchFolder scratch;
    rn::SettingsStore::OpenCurrent(scratch.Path());
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
