/*
 * Checks the file writing that settings storage builds on: two threads racing for one file, a
 * write through a symbolic link, and the removal of leftover temporaries. Besides the contents,
 * the tests compare the whole list of names in a folder, so a temporary left behind fails them
 * just as a wrong text does.
 */
#include <gmock/gmock.h>

#include <string>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "engine/storage/DurableWrite.h"

namespace rn::test {
namespace {

namespace fs = std::filesystem;
using ::testing::AnyOf;
using ::testing::Eq;
using ::testing::IsEmpty;

TEST(DurableWrite, TwoWritersOfOneFileNeverMeetInATemporary) {
    TempFolder folder;
    const fs::path file = folder / "settings.json";
    // Long texts of different lengths: writers sharing one temporary would leave a mix or a tail.
    const std::string texts[] = {std::string(300'000, 'a'), std::string(200'000, 'b')};
    // One list for each writer, so the threads share no container and need no lock; the lists are
    // read only after both joins.
    std::vector<std::string> errors[2];
    auto writer = [&](int which) {
        for (int round = 0; round < 60; ++round) {
            std::string error;
            if (!WriteFileDurably(file, texts[which], error)) {
                errors[which].push_back(error);
            }
        }
    };
    std::thread first(writer, 0), second(writer, 1);
    first.join();
    second.join();
    EXPECT_THAT(errors[0], IsEmpty());
    EXPECT_THAT(errors[1], IsEmpty());
    // Either writer may come last, so both texts are right, but only as a whole.
    EXPECT_THAT(ReadFile(file), AnyOf(Eq(texts[0]), Eq(texts[1])));
    EXPECT_EQ(EntryNames(folder.Path()), std::vector<std::string>{"settings.json"});
}

TEST(DurableWrite, WritesThroughASymbolicLinkToItsTarget) {
    TempFolder folder;
    fs::create_directory(folder / "elsewhere");
    WriteFile(folder / "elsewhere" / "real.json", "old");
    fs::create_directory(folder / "data");
    // A relative link is resolved from the folder that holds it, here "data", not from the working
    // directory.
    fs::create_symlink("../elsewhere/real.json", folder / "data" / "settings.json");
    // Set explicitly, so the later check does not depend on the umask the test runs under.
    fs::permissions(folder / "elsewhere" / "real.json", fs::perms(0600));

    std::string error;
    ASSERT_TRUE(WriteFileDurably(folder / "data" / "settings.json", "new", error)) << error;
    EXPECT_TRUE(fs::is_symlink(folder / "data" / "settings.json")) << "the link stays a link";
    EXPECT_EQ(ReadFile(folder / "elsewhere" / "real.json"), "new");
    EXPECT_EQ(fs::status(folder / "elsewhere" / "real.json").permissions(), fs::perms(0600))
        << "the player's mode is kept";
    // Looks beside the target, not beside the link, for anything the write left there.
    EXPECT_EQ(EntryNames(folder / "elsewhere"), std::vector<std::string>{"real.json"});
}

TEST(DurableWrite, LeftoverTemporariesAreRemovedAndNothingElse) {
    TempFolder folder;
    // Two names must go, the ones ending in ".tmp-Ab12Cd" and ".tmp" after "settings.json". The
    // store, its ".corrupt-" copy and the temporary of another file must stay.
    for (const char* name : {"settings.json", "settings.json.tmp-Ab12Cd", "settings.json.tmp",
                             "settings.json.corrupt-20261223-093000", "other.json.tmp-Ab12Cd"}) {
        WriteFile(folder / name, "x");
    }
    RemoveLeftoverTemporaries(folder / "settings.json");
    EXPECT_EQ(EntryNames(folder.Path()), (std::vector<std::string>{"other.json.tmp-Ab12Cd", "settings.json",
                                                                   "settings.json.corrupt-20261223-093000"}));
}

}  // namespace
}  // namespace rn::test
