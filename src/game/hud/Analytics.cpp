#include "game/hud/Analytics.h"

#include "engine/storage/SettingsStore.h"
#include "game/hud/JsonLinesAnalytics.h"

namespace {

std::shared_ptr<AnalyticsSink>& InstalledSink() {
    static std::shared_ptr<AnalyticsSink> sink;
    return sink;
}

// The data folder can change while the game runs (tests, --data-dir), so it is looked up per event.
template <class Send>
void Tell(Send send) {
    if (const auto& sink = InstalledSink()) {
        send(*sink);
        return;
    }
    JsonLinesAnalytics file(rn::SettingsStore::Current().FilePath().parent_path() /
                            JsonLinesAnalytics::kFileName);
    send(file);
}

}  // namespace

void Analytics::GameStarted(const std::string& level) {
    Tell([&](AnalyticsSink& sink) { sink.GameStarted(level); });
}

void Analytics::GameFinished(bool win, float score) {
    Tell([&](AnalyticsSink& sink) { sink.GameFinished(win, score); });
}

void Analytics::SetSink(std::shared_ptr<AnalyticsSink> sink) {
    InstalledSink() = std::move(sink);
}
