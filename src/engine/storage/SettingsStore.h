#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rn {

// The key-value store of texts that the game keeps its progress in: one JSON object of strings in
// <folder>/settings.json. Changes stay in memory until Save writes the whole store to disk.
//
// A settings file that was read but cannot be parsed is renamed aside (settings.json.corrupt-<time>)
// with an error line, and the store starts empty. One that cannot be read at all (no permission,
// an I/O error, not a regular file) stays where it is and the store never saves; nothing is ever
// deleted or written over.
class SettingsStore {
public:
    static constexpr const char* kFileName = "settings.json";

    explicit SettingsStore(std::filesystem::path folder);

    bool HasKey(std::string_view key) const;
    // The text under the key, or an empty text when there is none.
    std::string GetString(std::string_view key) const;
    // Refuses (with an error line) a text that is not valid UTF-8, since the file could not hold it.
    bool SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);

    // Writes the store to disk, crash-safe and durable. On failure logs one error naming the file,
    // keeps every change in memory and returns false; the next Save tries again. Returns false at
    // once, without a line, when the file could not be read at the start.
    bool Save();

    const std::filesystem::path& FilePath() const { return file_; }

    // The store the game uses; until Open is called it is the one in the default data folder.
    static SettingsStore& Current();
    static void OpenCurrent(const std::filesystem::path& folder);

private:
    void LoadFile();
    bool MoveUnreadableFileAside(const std::string& problem);

    std::filesystem::path file_;
    std::map<std::string, std::string, std::less<>> values_;
    // Set while an unreadable settings file still sits where Save would write.
    std::optional<std::string> unreadableProblem_;
    // Set when the file could not be read: saving would write over a record never seen.
    std::optional<std::string> cannotReadReason_;
};

}  // namespace rn
