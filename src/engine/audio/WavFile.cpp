/*
 * Builds the whole WAV image in memory, a 44-byte header and then the samples, and hands it to
 * WriteFileDurably in one piece.
 */
#include "engine/audio/WavFile.h"

#include "engine/storage/DurableWrite.h"

namespace rn {
namespace {

// Shifts out the lowest byte first, whatever the host's byte order: 44100 (0xAC44) in 4 bytes
// becomes 44 AC 00 00.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
    }
}

std::string Encode(const AudioClip& clip) {
    constexpr std::uint32_t kChannels = 1;
    constexpr std::uint32_t kBytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples().size() * kBytesPerSample);
    const auto rate = static_cast<std::uint32_t>(clip.sampleRate());
    std::string out = "RIFF";
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36. Three samples give 42, in a 50-byte file.
    PutLittleEndian(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLittleEndian(out, 16, 4);  // size of the format chunk
    PutLittleEndian(out, 1, 2);   // PCM
    PutLittleEndian(out, kChannels, 2);
    PutLittleEndian(out, rate, 4);
    PutLittleEndian(out, rate * kChannels * kBytesPerSample, 4);
    PutLittleEndian(out, kChannels * kBytesPerSample, 2);
    PutLittleEndian(out, 8 * kBytesPerSample, 2);
    out += "data";
    PutLittleEndian(out, dataBytes, 4);
    for (const std::int16_t sample : clip.samples()) {
        PutLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    }
    return out;
}

}  // namespace

bool WriteWav(const std::filesystem::path& file, const AudioClip& clip, std::string& error) {
    // Whole or not at all, so a full disk leaves no truncated sound behind.
    if (!WriteFileDurably(file, Encode(clip), error)) {
        error = "cannot write " + file.string() + ": " + error;
        return false;
    }
    return true;
}

}  // namespace rn
