#pragma once

#include <memory>
#include <string>

#include "game/hud/AnalyticsSink.h"

// The publisher's analytics kit as the game calls it. Until a sink is installed the events go to
// analytics.jsonl beside the settings store, in whichever data folder is current at the time.
class Analytics {
public:
    Analytics() = delete;

    static void GameStarted(const std::string& level);
    static void GameFinished(bool win, float score);

    // Sends every later event to `sink`; nullptr goes back to the file in the data folder.
    static void SetSink(std::shared_ptr<AnalyticsSink> sink);
};
