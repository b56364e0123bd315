#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace rn {

enum class LogLevel { Info, Warning, Error };

// One line of the debug log, as a capture hook sees it.
struct LogLine {
    LogLevel level;
    std::string text;
};

void Log(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);
void WriteLog(LogLevel level, std::string_view text);

// Appends every later line to <folder>/log.txt as well as stderr. Creates the folder.
// Returns false (and logs why to stderr) when the file cannot be opened; logging goes on.
bool SetLogFolder(const std::filesystem::path& folder);
void CloseLogFile();

// Lines of at least this level go to stderr; tests raise it to keep their output quiet.
void SetStderrLevel(LogLevel minimum);

using LogHook = std::function<void(const LogLine&)>;
// Returns an id for RemoveLogHook. Hooks run on the logging thread, in the order added.
int AddLogHook(LogHook hook);
void RemoveLogHook(int id);

}  // namespace rn
