/*
 * Turns each game event into one line of compact JSON and appends it, opening the file anew for
 * every event.
 */
#include "game/hud/JsonLinesAnalytics.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/BoundedFile.h"
#include "engine/core/Log.h"

void JsonLinesAnalytics::GameStarted(const std::string& level) {
    Append(nlohmann::json{{"event", "game started"}, {"level", level}}.dump());
}

void JsonLinesAnalytics::GameFinished(bool win, float score) {
    Append(nlohmann::json{{"event", "game finished"}, {"win", win}, {"score", score}}.dump());
}

void JsonLinesAnalytics::Append(const std::string& line) {
    std::error_code ignored;
    std::filesystem::create_directories(file_.parent_path(), ignored);
    // Done before the stream opens, so the line goes to the file that bears the name afterwards.
    rn::KeepFileUnder(file_, kFileLimit);
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << line << '\n';
    // Pushes the buffered text out now, so that a failed write shows in the check below.
    out.flush();
    if (!out) {
        rn::LogWarning("analytics: cannot append to " + file_.string());
    }
}
