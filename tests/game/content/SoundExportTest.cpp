/*
 * Exports the shared sound set into a temporary folder and checks the files against the
 * container's entries, then checks the refusal and its error line when a plain file stands where
 * the folder should go.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "LogCapture.h"
#include "TempFolder.h"
#include "game/content/SoundExport.h"
#include "game/content/SoundsContainer.h"

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(SoundExport, WritesOneWaveFilePerClipIntoAFolderItMakes) {
    rn::test::TempFolder temp;
    const fs::path folder = temp / "sounds" / "wav";
    ASSERT_TRUE(ExportSoundSet(folder));
    const auto entries = SoundsContainer::Shared().Entries();
    int files = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        EXPECT_EQ(entry.path().extension(), ".wav");
        ++files;
    }
    // Equal counts, together with the look-up by name below, rule out stray files and two clips
    // written under one name.
    EXPECT_EQ(files, static_cast<int>(entries.size()));
    for (const auto& entry : entries) {
        const fs::path file = folder / (entry.clip->name() + ".wav");
        ASSERT_TRUE(fs::exists(file)) << file;
        // A header of 44 bytes and two bytes a sample: 44100 samples make 88244 bytes.
        EXPECT_EQ(fs::file_size(file), 44 + 2 * entry.clip->samples().size()) << file;
    }
}

TEST(SoundExport, SaysWhereItCouldNotWrite) {
    rn::test::TempFolder temp;
    rn::test::WriteFile(temp / "taken", "not a folder");
    rn::test::LogCapture errors;
    EXPECT_FALSE(ExportSoundSet(temp / "taken"));
    EXPECT_THAT(errors.lines, ElementsAre(HasSubstr((temp / "taken").string())));
    EXPECT_EQ(rn::test::ReadFile(temp / "taken"), "not a folder");
}

}  // namespace
