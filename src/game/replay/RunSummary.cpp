/*
 * Boils the events raised in a run down to one result and writes it as a line of JSON.
 * SummarizeRun walks the events in order, so later ones overwrite the outcome and the moves left,
 * while guards add up. It leaves the held steps empty; ScriptRunner fills them in before the line
 * is written.
 */
#include "game/replay/RunSummary.h"

#include <nlohmann/json.hpp>

// ScriptRunner passes these names to its event tap, so a name SummarizeRun comes to test for must
// be added here as well.
std::vector<std::string_view> SummarizedEvents() {
    return {"gameOver", "receiveJump", "enemyInit"};
}

RunSummary SummarizeRun(const std::vector<RaisedEvent>& events, const LevelResult& result,
                        std::uint64_t frames, std::vector<std::string> failed) {
    RunSummary summary;
    summary.stars = result.stars;
    summary.coins = result.coins;
    summary.gems = result.gems;
    for (const RaisedEvent& event : events) {
        if (event.name == "gameOver") {
            // Payload parts are read by position: a bool for the win, then the text.
            summary.outcome = event.payload[0].get<bool>() ? "win" : "loss";
            summary.reason = event.payload[1].get<std::string>();
        } else if (event.name == "receiveJump") {
            summary.movesLeft = event.payload[0].get<int>();
        } else if (event.name == "enemyInit") {
            // Raises of true, true and false leave 1 guard.
            summary.guardsLeft += event.payload[0].get<bool>() ? 1 : -1;
        }
    }
    summary.frames = frames;
    summary.failed = std::move(failed);
    return summary;
}

std::string RunSummaryLine(const RunSummary& summary) {
    nlohmann::ordered_json line;
    line["outcome"] = summary.outcome;
    line["reason"] = summary.reason;
    line["stars"] = summary.stars;
    line["coins"] = summary.coins;
    line["gems"] = summary.gems;
    // Null keeps the key in the line and sets "not reported" apart from 0 moves.
    line["movesLeft"] = summary.movesLeft ? nlohmann::ordered_json(*summary.movesLeft) : nullptr;
    line["guardsLeft"] = summary.guardsLeft;
    line["frames"] = summary.frames;
    line["failed"] = summary.failed;
    nlohmann::ordered_json held = nlohmann::ordered_json::array();
    for (const HeldStep& step : summary.held) {
        nlohmann::ordered_json entry = {{"step", step.step}, {"frame", step.frame}};
        if (step.intoWindow) {
            entry["intoWindow"] = *step.intoWindow;
        }
        held.push_back(std::move(entry));
    }
    line["held"] = std::move(held);
    return line.dump();
}
