#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "game/replay/EventTap.h"
#include "game/replay/LevelResultWatch.h"
#include "game/replay/PlayScript.h"
#include "game/replay/RunSummary.h"

// Plays script steps into the game through the virtual devices, between frames, and checks the
// script's expectations. It hears every event and log line from the moment it is made.
//
// The frame loop calls BeforeFrame before each frame: the runner does everything that is due
// (moves the pointer, presses, checks) up to the first step that must let frames pass, and says
// whether it still has work. A failed expectation is kept and the run goes on.
class ScriptRunner {
public:
    ScriptRunner();
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    void Append(const ScriptStep& step);
    void Append(const std::vector<ScriptStep>& steps);

    // False once every step is done: the loop may stop without running this frame.
    bool BeforeFrame();
    void AfterFrame();
    bool finished() const { return next_ == ops_.size(); }

    // The run stopped before the steps were done (frame limit, quit): that fails the script.
    void Abandon(const std::string& why);

    const std::vector<std::string>& failures() const { return failures_; }
    const std::vector<RaisedEvent>& events() const { return tap_.raised(); }
    RunSummary Summary(std::uint64_t frames) const;

    // The object name the ability buttons carry, which "select" clicks.
    static std::string AbilityButtonName(AbilityTipe ability);

    // The small steps a script step is made of.
    struct MovePointer {
        step::PointerTarget target;
    };
    struct SetButton {
        std::string control;
        bool down;
    };
    struct LetFramesPass {
        int frames;
    };
    struct Face {
        glm::vec3 point;
        int timeoutFrames;
    };
    using Op = std::variant<MovePointer, SetButton, step::Scroll, LetFramesPass, Face, step::WaitForEvent,
                            step::WaitForScene, step::ExpectEvent, step::ExpectFlag, step::ExpectSave,
                            step::ExpectLog>;

private:
    struct ScheduledOp {
        Op op;
        std::size_t step;  // index in steps_
    };
    // Runs the op at next_; false while it wants frames to pass.
    bool Run(const MovePointer& op);
    bool Run(const SetButton& op);
    bool Run(const step::Scroll& op);
    bool Run(const LetFramesPass& op);
    bool Run(const Face& op);
    bool Run(const step::WaitForEvent& op);
    bool Run(const step::WaitForScene& op);
    bool Run(const step::ExpectEvent& op);
    bool Run(const step::ExpectFlag& op);
    bool Run(const step::ExpectSave& op);
    bool Run(const step::ExpectLog& op);

    void Fail(const std::string& problem);
    // The rest of the current step is left out (its pointer had nowhere to go).
    void SkipRestOfStep();

    struct LoggedLine {
        rn::LogLevel level;
        std::string text;
    };

    EventTap tap_;
    LevelResultWatch result_;
    int logHook_ = 0;
    std::vector<LoggedLine> logged_;
    std::vector<ScriptStep> steps_;
    std::vector<ScheduledOp> ops_;
    std::size_t next_ = 0;
    int framesInOp_ = 0;           // frames that have passed while the op at next_ waited
    std::size_t eventCursor_ = 0;  // waitFor looks at raises from here on
    std::vector<std::string> failures_;
};
