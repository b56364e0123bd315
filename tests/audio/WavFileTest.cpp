/*
 * Writes clips with WriteWav and checks the resulting file byte by byte, header fields at their
 * fixed offsets and then the samples, so a mistake shared by a writer and a reader could not hide.
 * A second test covers a path that cannot be written.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "TempFolder.h"
#include "engine/audio/WavFile.h"

namespace rn::test {
namespace {

using ::testing::HasSubstr;

std::uint32_t LittleEndianAt(const std::string& bytes, std::size_t offset, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        // Goes from the highest byte down: 22 56 in hex becomes 0x56, then 0x5622, which is 22050.
        // Without the unsigned cast a byte of 0x80 or more could be sign-extended and spoil the
        // upper bits.
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    }
    return value;
}

TEST(WavFile, WritesMono16BitPcmThatReadsBackSampleForSample) {
    TempFolder folder;
    const std::vector<std::int16_t> samples{0, 1, -1, 32767, -32768, 1234};
    const AudioClip clip("coins", samples, 22050);
    std::string error;
    ASSERT_TRUE(WriteWav(folder / "coins.wav", clip, error)) << error;

    const std::string bytes = ReadFile(folder / "coins.wav");
    ASSERT_EQ(bytes.size(), 44 + samples.size() * 2);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    // The RIFF size leaves out the first eight bytes: 56 in the file, 48 here.
    EXPECT_EQ(LittleEndianAt(bytes, 4, 4), bytes.size() - 8);
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(LittleEndianAt(bytes, 20, 2), 1u) << "PCM";
    EXPECT_EQ(LittleEndianAt(bytes, 22, 2), 1u) << "mono";
    EXPECT_EQ(LittleEndianAt(bytes, 24, 4), 22050u);
    EXPECT_EQ(LittleEndianAt(bytes, 28, 4), 44100u) << "bytes per second";
    EXPECT_EQ(LittleEndianAt(bytes, 32, 2), 2u);
    EXPECT_EQ(LittleEndianAt(bytes, 34, 2), 16u);
    EXPECT_EQ(bytes.substr(36, 4), "data");
    EXPECT_EQ(LittleEndianAt(bytes, 40, 4), samples.size() * 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The narrowing restores the sign: -1 is stored as FF FF, read as 65535 and cast back to
        // -1.
        EXPECT_EQ(static_cast<std::int16_t>(LittleEndianAt(bytes, 44 + 2 * i, 2)), samples[i]) << i;
    }
}

TEST(WavFile, ReportsAFileThatCannotBeWritten) {
    TempFolder folder;
    WriteFile(folder / "taken", "a file where the folder should be");
    std::string error;
    const auto file = folder / "taken" / "bell.wav";
    EXPECT_FALSE(WriteWav(file, AudioClip("bell", {1, 2, 3}), error));
    EXPECT_THAT(error, HasSubstr(file.string()));
}

}  // namespace
}  // namespace rn::test
