/*
 * Writes the shared sound set to disk, building it first if need be, and carries on past a clip
 * that fails.
 */
#include "game/content/SoundExport.h"

#include <string>
#include <system_error>

#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "game/content/SoundsContainer.h"

bool ExportSoundSet(const std::filesystem::path& folder) {
    // With an error code the call reports failure instead of throwing, and a folder that already
    // exists is no error.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        rn::LogError("cannot make the sound folder " + folder.string() + ": " + error.message());
        return false;
    }
    bool allWritten = true;
    int written = 0;
    for (const SoundsContainer::Entry& entry : SoundsContainer::Shared().Entries()) {
        std::string problem;
        if (rn::WriteWav(folder / (entry.clip->name() + ".wav"), *entry.clip, problem)) {
            ++written;
        } else {
            rn::LogError(problem);
            allWritten = false;
        }
    }
    rn::Log("exported " + std::to_string(written) + " sounds to " + folder.string());
    return allWritten;
}
