#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/replay/EventTap.h"
#include "game/replay/LevelResultWatch.h"

// An expectation or wait of the script that held, and the frame it held at.
struct HeldStep {
    std::string step;                        // its JSON path, "/steps/4"
    std::uint64_t frame = 0;                 // the run's frame
    std::optional<std::int64_t> intoWindow;  // frames after its window's start, when it has one

    bool operator==(const HeldStep&) const = default;
};

// How a run ended, as the one line --replay prints.
struct RunSummary {
    std::string outcome = "none";  // "win", "loss" or "none" (the level did not end)
    std::string reason;            // the text of the level's end
    int stars = 0;
    int coins = 0;
    int gems = 0;
    std::optional<int> movesLeft;  // none until the ninja reports its moves
    int guardsLeft = 0;
    std::uint64_t frames = 0;
    std::vector<std::string> failed;  // the script's failed expectations
    std::vector<HeldStep> held;       // its expectations and waits that held, in order

    bool operator==(const RunSummary&) const = default;
};

// Reads the summary off the events of a run: the end from the latest gameOver (the one the result
// screen shows), the moves left from the latest receiveJump, the guards left from enemyInit (true
// adds one, false takes one away); stars, coins and gems are the ended level's result.
RunSummary SummarizeRun(const std::vector<RaisedEvent>& events, const LevelResult& result,
                        std::uint64_t frames, std::vector<std::string> failed);

// The events SummarizeRun reads (the level result's watch reads gameOver too).
std::vector<std::string_view> SummarizedEvents();

// One line of compact JSON, keys in a fixed order.
std::string RunSummaryLine(const RunSummary& summary);
