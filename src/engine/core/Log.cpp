/*
 * Each line goes to stderr if its level is high enough, then to the log file if one is open, then
 * to the hooks. Log, LogWarning and LogError all pass through WriteLog, which reads the one shared
 * LogState that the settings functions change. Until SetLogFolder succeeds, lines reach only
 * stderr and the hooks.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <utility>
#include <vector>

#include "engine/core/BoundedFile.h"

namespace rn {
namespace {

struct LogState {
    std::ofstream file;
    LogLevel stderrLevel = LogLevel::Info;
    std::vector<std::pair<int, LogHook>> hooks;
    int nextHookId = 1;
};

// A few hundred runs' worth; the one before is kept as log.txt.old.
constexpr std::uintmax_t kLogFileLimit = 512 * 1024;

// Built on first use, so code that logs during static initialisation finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
        case LogLevel::Info:
            break;
    }
    return "";
}

}  // namespace

void WriteLog(LogLevel level, std::string_view text) {
    LogState& state = State();
    // Levels compare in enum order, so a minimum of Warning keeps Info off stderr but not out of
    // the file or the hooks.
    if (level >= state.stderrLevel) {
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
    if (state.file.is_open()) {
        // A line lost to a full disk must not silence the file for the rest of the run.
        state.file.clear();
        state.file << Prefix(level) << text << '\n';
        state.file.flush();
    }
    if (!state.hooks.empty()) {
        const LogLine line{level, std::string(text)};
        auto hooks = state.hooks;  // a hook may remove itself
        for (auto& [id, hook] : hooks) {
            hook(line);
        }
    }
}

void Log(std::string_view text) {
    WriteLog(LogLevel::Info, text);
}
void LogWarning(std::string_view text) {
    WriteLog(LogLevel::Warning, text);
}
void LogError(std::string_view text) {
    WriteLog(LogLevel::Error, text);
}

bool SetLogFolder(const std::filesystem::path& folder) {
    LogState& state = State();
    // Opening fails on a stream that still holds a file, so a second call must close the first
    // one.
    state.file.close();
    std::error_code error;
    // With an error code this does not throw; a folder that could not be made shows up as a failed
    // open below.
    std::filesystem::create_directories(folder, error);
    const auto path = folder / "log.txt";
    KeepFileUnder(path, kLogFileLimit);
    state.file.open(path, std::ios::app);
    if (!state.file.is_open()) {
        std::fprintf(stderr, "warning: cannot open log file %s; logging to stderr only\n", path.c_str());
        return false;
    }
    return true;
}

void CloseLogFile() {
    State().file.close();
}

void SetStderrLevel(LogLevel minimum) {
    State().stderrLevel = minimum;
}

int AddLogHook(LogHook hook) {
    LogState& state = State();
    // Ids count up from 1, so a stale id does not match a newer hook.
    const int id = state.nextHookId++;
    state.hooks.emplace_back(id, std::move(hook));
    return id;
}

void RemoveLogHook(int id) {
    auto& hooks = State().hooks;
    std::erase_if(hooks, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace rn
