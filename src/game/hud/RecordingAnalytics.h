#pragma once

#include <string>
#include <vector>

#include "game/hud/AnalyticsSink.h"

// Keeps what the analytics kit was told, in order, for tests and replays to look at.
class RecordingAnalytics : public AnalyticsSink {
public:
    struct Event {
        enum class Kind { Started, Finished };
        Kind kind;
        std::string level;  // started
        bool win = false;   // finished
        float score = 0.0f;

        bool operator==(const Event&) const = default;
    };

    static Event Started(std::string level) { return {Event::Kind::Started, std::move(level)}; }
    static Event Finished(bool win, float score) { return {Event::Kind::Finished, {}, win, score}; }

    void GameStarted(const std::string& level) override { events.push_back(Started(level)); }
    void GameFinished(bool win, float score) override { events.push_back(Finished(win, score)); }

    std::vector<Event> events;
};
