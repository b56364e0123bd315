#pragma once

#include <cstdint>
#include <filesystem>

#include "game/hud/AnalyticsSink.h"

// Appends one JSON object per event to a local file; nothing leaves the machine.
//   {"event":"game started","level":"3"}
//   {"event":"game finished","win":true,"score":3.0}
class JsonLinesAnalytics : public AnalyticsSink {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    // Some thousands of events; the ones before are kept as analytics.jsonl.old.
    static constexpr std::uintmax_t kFileLimit = 256 * 1024;

    explicit JsonLinesAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

    void GameStarted(const std::string& level) override;
    void GameFinished(bool win, float score) override;

    const std::filesystem::path& file() const { return file_; }

private:
    // A file that cannot be written costs the event and a warning line, never the game.
    void Append(const std::string& line);

    std::filesystem::path file_;
};
