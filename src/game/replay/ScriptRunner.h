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

    // Once every step is appended: from then on only the events the steps wait for or expect,
    // and those the summary reads, are kept, so a long run does not hold every raise.
    void KeepOnlyEventsTheStepsName();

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
                            step::WaitForInterface, step::WaitForScene, step::ExpectEvent,
                            step::ExpectInterface, step::ExpectFlag, step::ExpectSave, step::ExpectLog>;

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
    bool Run(const step::WaitForInterface& op);
    bool Run(const step::WaitForScene& op);
    bool Run(const step::ExpectEvent& op);
    bool Run(const step::ExpectInterface& op);
    bool Run(const step::ExpectFlag& op);
    bool Run(const step::ExpectSave& op);
    bool Run(const step::ExpectLog& op);

    void Fail(const std::string& problem);
    // The step held, at this frame (and so many frames into its window, when it has one).
    void Held(std::uint64_t frame, std::optional<std::int64_t> intoWindow = std::nullopt);
    void Held() { Held(Now()); }
    static std::uint64_t Now();
    // On the op's first frame, where its window counts from; false (and failed) when it cannot start.
    bool OpenWindow(const std::optional<step::FrameWindow>& window);
    // Frames from the window's start to `frame`.
    std::int64_t IntoWindow(std::uint64_t frame) const;
    // Judged after each frame until the check holds, the window closes or `timeoutFrames` pass.
    bool Watch(const step::InterfaceCheck& check, const std::optional<step::FrameWindow>& window,
               int timeoutFrames);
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
    int framesInOp_ = 0;             // frames that have passed while the op at next_ waited
    std::size_t eventCursor_ = 0;    // waitFor looks at raises from here on
    std::uint64_t windowStart_ = 0;  // the frame the op's window counts from
    std::vector<std::string> failures_;
    std::vector<HeldStep> held_;
};
