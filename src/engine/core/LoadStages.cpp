/*
 * Charges elapsed time to the named stages of whichever record is current. A Recording swaps its
 * record into a file-level pointer and puts the previous one back when it ends, while running
 * timers form a stack through innermostTimer. A finishing timer adds its own share to the record
 * and reports its full span to the timer around it, so timers and recordings must end in reverse
 * order of their start.
 */
#include "engine/core/LoadStages.h"

#include <algorithm>
#include <cstdio>

namespace rn {
namespace {

// Loads run on the main thread only.
LoadStages* recording = nullptr;
StageTimer* innermostTimer = nullptr;

}  // namespace

double LoadStages::Milliseconds(std::string_view stage) const {
    const auto found =
        std::find_if(stages_.begin(), stages_.end(), [stage](const Stage& s) { return s.name == stage; });
    return found == stages_.end() ? 0.0 : found->milliseconds;
}

double LoadStages::TotalMilliseconds() const {
    double total = 0.0;
    for (const Stage& stage : stages_) {
        total += stage.milliseconds;
    }
    return total;
}

std::string LoadStages::Summary() const {
    std::string text;
    char number[32];
    for (const Stage& stage : stages_) {
        std::snprintf(number, sizeof number, " %.2f ms, ", stage.milliseconds);
        text += stage.name + number;
    }
    std::snprintf(number, sizeof number, "total %.2f ms", TotalMilliseconds());
    return text + number;
}

void LoadStages::Add(std::string_view stage, double milliseconds) {
    const auto found =
        std::find_if(stages_.begin(), stages_.end(), [stage](const Stage& s) { return s.name == stage; });
    if (found == stages_.end()) {
        stages_.push_back({std::string(stage), milliseconds});
    } else {
        found->milliseconds += milliseconds;
    }
}

LoadStages::Recording::Recording(LoadStages& stages) : outer_(recording), outerTimer_(innermostTimer) {
    recording = &stages;
    // A nested record starts with no enclosing timer, so its timers do not report time to a timer
    // of the outer record.
    innermostTimer = nullptr;
}

LoadStages::Recording::~Recording() {
    recording = outer_;
    innermostTimer = outerTimer_;
}

StageTimer::StageTimer(std::string_view stage) : record_(recording) {
    if (!record_) {
        return;
    }
    outer_ = innermostTimer;
    innermostTimer = this;
    stage_ = stage;
    record_->Add(stage_, 0.0);  // listed from its start, so stages read in the order they began
    started_ = std::chrono::steady_clock::now();
}

StageTimer::~StageTimer() {
    if (!record_) {
        return;
    }
    const double elapsed =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started_).count();
    // With 10 ms elapsed and 4 ms spent in inner timers, this stage gets 6 ms, while the outer
    // timer is told the full 10.
    record_->Add(stage_, elapsed - innerMilliseconds_);
    if (outer_) {
        outer_->innerMilliseconds_ += elapsed;
    }
    innermostTimer = outer_;
}

}  // namespace rn
