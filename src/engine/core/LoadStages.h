#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace rn {

class StageTimer;

// The named stages of one load (a level: read, validate, build objects, physics, navigation mesh)
// and how long each took, so a slow load shows where it is slow. While a record is being made,
// every StageTimer adds its time to it; a timer running inside another counts only toward its own
// stage, so the stages add up to the whole load.
class LoadStages {
public:
    struct Stage {
        std::string name;
        double milliseconds = 0.0;
    };

    // In the order they first began.
    const std::vector<Stage>& stages() const { return stages_; }
    // 0 for a stage that never ran.
    double Milliseconds(std::string_view stage) const;
    double TotalMilliseconds() const;
    // "read 0.04 ms, validate 0.11 ms, build objects 1.20 ms, total 1.35 ms"
    std::string Summary() const;

    void Add(std::string_view stage, double milliseconds);

    // Timers report into `stages` while this lives; a record made inside another takes over until it ends.
    class Recording {
    public:
        explicit Recording(LoadStages& stages);
        ~Recording();
        Recording(const Recording&) = delete;
        Recording& operator=(const Recording&) = delete;

    private:
        LoadStages* outer_;
        StageTimer* outerTimer_;
    };

private:
    std::vector<Stage> stages_;
};

// Times its scope as one stage of the record being made; costs one check when none is.
class StageTimer {
public:
    explicit StageTimer(std::string_view stage);
    ~StageTimer();
    StageTimer(const StageTimer&) = delete;
    StageTimer& operator=(const StageTimer&) = delete;

private:
    LoadStages* record_;
    StageTimer* outer_ = nullptr;
    std::string_view stage_;
    std::chrono::steady_clock::time_point started_;
    double innerMilliseconds_ = 0.0;
};

}  // namespace rn
