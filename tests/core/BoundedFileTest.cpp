/*
 * Checks how KeepFileUnder treats a file at its limit, one byte over it, and missing altogether.
 * The limit is inclusive, and a file beyond it is moved to the same name with ".old" added, over
 * any earlier copy.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempFolder.h"
#include "engine/core/BoundedFile.h"

namespace rn::test {
namespace {

TEST(BoundedFile, AFileOverItsLimitMakesWayForAFreshOneAndReplacesTheOldCopy) {
    TempFolder folder;
    const std::filesystem::path log = folder / "log.txt";
    WriteFile(folder / "log.txt.old", "older run\n");
    WriteFile(log, std::string(100, 'a'));

    EXPECT_TRUE(KeepFileUnder(log, 100)) << "at the limit it stays";
    EXPECT_EQ(ReadFile(log), std::string(100, 'a'));
    EXPECT_EQ(ReadFile(folder / "log.txt.old"), "older run\n");

    WriteFile(log, std::string(101, 'b'));
    EXPECT_TRUE(KeepFileUnder(log, 100));
    EXPECT_FALSE(std::filesystem::exists(log));
    EXPECT_EQ(ReadFile(folder / "log.txt.old"), std::string(101, 'b'));
}

TEST(BoundedFile, AMissingFileIsLeftToBeMade) {
    TempFolder folder;
    // Having nothing to move counts as success, and no empty ".old" copy may appear.
    EXPECT_TRUE(KeepFileUnder(folder / "analytics.jsonl", 10));
    EXPECT_FALSE(std::filesystem::exists(folder / "analytics.jsonl.old"));
}

}  // namespace
}  // namespace rn::test
