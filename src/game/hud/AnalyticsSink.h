#pragma once

#include <string>

// Where the publisher's analytics kit sends what it is told: only that a level started and that
// it finished. Nothing else of the game reaches it.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;

    // The level as the player sees it (its number as text).
    virtual void GameStarted(const std::string& level) = 0;
    // The level's number as the score.
    virtual void GameFinished(bool win, float score) = 0;
};
