/*
 * Plays a script against the running game, frame by frame. Append expands steps into small ops on
 * a queue; BeforeFrame runs them until one needs more frames, and framesInOp_ counts how many
 * frames that op has waited. A Run overload returns true when its op is over, held or failed, so a
 * failure is noted and the script goes on. Meanwhile the event tap, the log hook and the level
 * result collect what happens, and Summary joins it. KeepOnlyEventsTheStepsName reads the queue,
 * so it has to come after the steps it should cover are appended.
 */
#include "game/replay/ScriptRunner.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Quoted.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/VirtualDevices.h"
#include "engine/storage/SettingsStore.h"
#include "game/frame/EnumList.h"
#include "game/replay/ControlPaths.h"
#include "game/replay/EventPayloadJson.h"
#include "game/replay/GameFlags.h"
#include "game/replay/InterfaceElements.h"
#include "game/replay/JsonMatch.h"
#include "game/replay/PlayScriptWriter.h"
#include "game/replay/ScreenTargets.h"
#include "game/save/SaveController.h"
#include "game/save/SaveManager.h"

namespace {

using rn::Quoted;

// Frames between moving the pointer and pressing, so the pointer's new place has been taken in.
constexpr int kPointerSettleFrames = 3;
// The ninja counts as facing a point within this angle.
constexpr float kFacingDegrees = 0.2f;
// Payloads shown when an expected raise is missing.
constexpr std::size_t kPayloadsShown = 3;

// Rounds to the nearest tenth in whole numbers. At 50 frames a second, say, 75 frames give (750 +
// 25) / 50 = 15 tenths, "1.5 s", and 100 frames give 20 tenths, written "2 s" without the zero.
std::string Seconds(int frames) {
    const int tenths = (frames * 10 + kFramesPerSecond / 2) / kFramesPerSecond;
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10) {
        text.append(1, '.').append(std::to_string(tenths % 10));
    }
    return text.append(" s");
}

// Drops the reason PressableControl gives; an action with no pressable control yields an empty
// name.
std::string ButtonOf(const char* action) {
    std::string problem;
    return PressableControl(action, problem).value_or("");
}

using Op = ScriptRunner::Op;
using Ops = std::vector<Op>;

// The waits give the game one frame with the button down and one with it up. Without them both
// changes would fall into the same BeforeFrame call, and two presses in a row would have no gap
// between them.
Ops PressOps(const std::string& control) {
    return {ScriptRunner::SetButton{control, true}, ScriptRunner::LetFramesPass{1},
            ScriptRunner::SetButton{control, false}, ScriptRunner::LetFramesPass{1}};
}

// All these ops belong to one step, so when the target has no point, MovePointer skips the press
// along with the rest.
Ops PointAndPress(step::PointerTarget target, const std::string& control) {
    Ops ops = {ScriptRunner::MovePointer{std::move(target)},
               ScriptRunner::LetFramesPass{kPointerSettleFrames}};
    for (Op& op : PressOps(control)) {
        ops.push_back(std::move(op));
    }
    return ops;
}

// Waits, expectations and scrolls go into the queue as they are; the other steps become moves,
// button changes and pauses.
Ops Expand(const step::Action& action) {
    struct {
        Ops operator()(const step::MovePointer& s) const { return {ScriptRunner::MovePointer{s.target}}; }
        Ops operator()(const step::Press& s) const { return PressOps(s.control); }
        Ops operator()(const step::Hold& s) const {
            // Without a length nothing here lets go, so the button stays down through the
            // following steps until a release.
            Ops ops = {ScriptRunner::SetButton{s.control, true}};
            if (s.frames) {
                ops.push_back(ScriptRunner::LetFramesPass{*s.frames});
                ops.push_back(ScriptRunner::SetButton{s.control, false});
            }
            return ops;
        }
        Ops operator()(const step::Release& s) const { return {ScriptRunner::SetButton{s.control, false}}; }
        Ops operator()(const step::Scroll& s) const { return {s}; }
        Ops operator()(const step::Click& s) const {
            return PointAndPress(step::InterfaceElement{s.element}, kLeftButton);
        }
        Ops operator()(const step::Place& s) const {
            return PointAndPress(step::WorldPoint{s.point}, ButtonOf("Action"));
        }
        // Holds the turn button while Face watches the ninja. Face does not skip the rest of the
        // step when it times out, so the button is released in that case too. If the point cannot
        // be aimed at, the whole step is skipped before the button goes down.
        Ops operator()(const step::TurnTo& s) const {
            const std::string turn = ButtonOf("RotatePlayerMouse");
            return {ScriptRunner::MovePointer{step::WorldPoint{s.point}}, ScriptRunner::SetButton{turn, true},
                    ScriptRunner::Face{s.point, s.timeoutFrames}, ScriptRunner::SetButton{turn, false},
                    ScriptRunner::LetFramesPass{1}};
        }
        Ops operator()(const step::Select& s) const {
            return PointAndPress(step::InterfaceElement{ScriptRunner::AbilityButtonName(s.ability)},
                                 kLeftButton);
        }
        Ops operator()(const step::Act&) const { return PressOps(ButtonOf("Action")); }
        Ops operator()(const step::Wait& s) const { return {ScriptRunner::LetFramesPass{s.frames}}; }
        Ops operator()(const step::WaitForEvent& s) const { return {s}; }
        Ops operator()(const step::WaitForInterface& s) const { return {s}; }
        Ops operator()(const step::WaitForScene& s) const { return {s}; }
        Ops operator()(const step::ExpectEvent& s) const { return {s}; }
        Ops operator()(const step::ExpectInterface& s) const { return {s}; }
        Ops operator()(const step::ExpectFlag& s) const { return {s}; }
        Ops operator()(const step::ExpectSave& s) const { return {s}; }
        Ops operator()(const step::ExpectLog& s) const { return {s}; }
    } visitor;
    return std::visit(visitor, action);
}

// A window of 10 to 20 since gameOver reads: frames 10 to 20 after the latest "gameOver".
std::string WindowText(const step::FrameWindow& window) {
    return "frames " + std::to_string(window.from) + " to " + std::to_string(window.to) + " after " +
           (window.since ? "the latest " + Quoted(*window.since) : std::string("the step began"));
}

// Why the element does not show what the check says, or nothing when it does.
std::optional<std::string> InterfaceMismatch(const step::InterfaceCheck& check) {
    // An element that is not found is a mismatch like any other, so a wait keeps looking until it
    // appears. This holds for a check that it is hidden, too.
    const ElementLookup found = FindInterfaceElement(check.element, ElementUse::Read);
    if (!found.element) {
        return found.problem;
    }
    const ElementState state = ReadInterfaceElement(*found.element);
    const std::string name = Quoted(check.element);
    // The first field that differs is the one reported; fields the check leaves unset are passed
    // over.
    if (check.shown && state.shown != *check.shown) {
        return name + (state.shown ? " is shown" : " is hidden");
    }
    if (check.text && state.text != *check.text) {
        return name + " shows " + Quoted(state.text);
    }
    if (check.textContains && state.text.find(*check.textContains) == std::string::npos) {
        return name + " shows " + Quoted(state.text);
    }
    if (check.interactable && state.interactable != *check.interactable) {
        if (state.interactable) {
            return name + " takes clicks";
        }
        // Names the broadest cause first: a hidden element is reported as hidden even if it is no
        // button either.
        return name + (!state.shown    ? " is hidden"
                       : !state.button ? " is not a button"
                       : state.covered ? " is covered"
                                       : " is not interactable");
    }
    return std::nullopt;
}

// Both ends of a range are allowed, and a value that is not a number fails it. A range goes before
// oneOf, and oneOf before the single value.
bool SaveValueAllowed(const step::ExpectSave& op, const nlohmann::json& actual) {
    if (op.range) {
        return actual.is_number() && actual.get<double>() >= op.range->low &&
               actual.get<double>() <= op.range->high;
    }
    if (!op.oneOf.empty()) {
        return std::any_of(op.oneOf.begin(), op.oneOf.end(),
                           [&](const nlohmann::json& allowed) { return JsonMatches(allowed, actual); });
    }
    return JsonMatches(op.value, actual);
}

// Without an expected payload any raise fits.
bool Fits(const std::optional<nlohmann::json>& expected, const RaisedEvent& raised) {
    return !expected || JsonMatches(*expected, raised.payload);
}

// Angle between the horizontal facing of the object and the horizontal way to the point.
std::optional<float> DegreesOffFacing(const rn::Transform& transform, glm::vec3 point) {
    // Heights are dropped from both directions, so a point above or below the ninja's level does
    // not add to the angle.
    glm::vec3 facing = transform.forward();
    glm::vec3 toPoint = point - transform.position();
    facing.y = 0.0f;
    toPoint.y = 0.0f;
    // Facing straight up or down, or standing on the point, leaves no horizontal direction, and
    // normalizing a zero vector would divide by zero.
    if (glm::length(facing) < 1e-5f || glm::length(toPoint) < 1e-5f) {
        return std::nullopt;
    }
    // Rounding can push the cosine slightly past 1, where acos gives NaN.
    const float cosine = glm::clamp(glm::dot(glm::normalize(facing), glm::normalize(toPoint)), -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine));
}

}  // namespace

// The hook keeps a pointer to this runner, so the runner must stay at its address until the
// destructor removes the hook. Lines logged before this point are not seen by ExpectLog.
ScriptRunner::ScriptRunner() {
    logHook_ = rn::AddLogHook([this](const rn::LogLine& line) {
        logged_.push_back({line.level, line.text});
    });
}

// Left in place, the hook would write into a destroyed runner at the next log line.
ScriptRunner::~ScriptRunner() {
    rn::RemoveLogHook(logHook_);
}

std::string ScriptRunner::AbilityButtonName(AbilityTipe ability) {
    return "Ability" + std::string(EnumName(ability));
}

// The step is stored first, so size() - 1 is its index. Its ops carry that index, which leads
// failure messages back to the step and lets SkipRestOfStep find where it ends. Steps may be added
// after the queue has run out; BeforeFrame then goes on with them.
void ScriptRunner::Append(const ScriptStep& step) {
    steps_.push_back(step);
    for (Op& op : Expand(step.action)) {
        ops_.push_back({std::move(op), steps_.size() - 1});
    }
}

void ScriptRunner::Append(const std::vector<ScriptStep>& steps) {
    for (const ScriptStep& step : steps) {
        Append(step);
    }
}

// Gathers the events of waits and expectations, and also those that windows count from, since
// OpenWindow looks for them among the raises. Interface checks matter here just for their windows.
// The names are views into ops_, which must not change while they are in use.
void ScriptRunner::KeepOnlyEventsTheStepsName() {
    std::vector<std::string_view> named = SummarizedEvents();
    const auto windowStart = [&named](const std::optional<step::FrameWindow>& window) {
        if (window && window->since) {
            named.push_back(*window->since);
        }
    };
    for (const ScheduledOp& scheduled : ops_) {
        if (const auto* wait = std::get_if<step::WaitForEvent>(&scheduled.op)) {
            named.push_back(wait->event);
            windowStart(wait->within);
        } else if (const auto* expect = std::get_if<step::ExpectEvent>(&scheduled.op)) {
            named.push_back(expect->event);
            windowStart(expect->within);
        } else if (const auto* waitShown = std::get_if<step::WaitForInterface>(&scheduled.op)) {
            windowStart(waitShown->within);
        } else if (const auto* expectShown = std::get_if<step::ExpectInterface>(&scheduled.op)) {
            windowStart(expectShown->within);
        }
    }
    tap_.KeepOnly(named);
}

// Returns true while the script still needs frames and false once the queue is empty. One call may
// run many ops. A press takes three calls: button down and wait, button up and wait, then on to
// the next op.
bool ScriptRunner::BeforeFrame() {
    while (next_ < ops_.size()) {
        const bool done = std::visit([this](const auto& op) { return Run(op); }, ops_[next_].op);
        if (!done) {
            ++framesInOp_;
            return true;
        }
        // The count must start at 0 for the next op: OpenWindow and Face tell their first call by
        // it.
        ++next_;
        framesInOp_ = 0;
    }
    return false;
}

void ScriptRunner::AfterFrame() {
    result_.AfterFrame(tap_.raised());
}

RunSummary ScriptRunner::Summary(std::uint64_t frames) const {
    RunSummary summary = SummarizeRun(tap_.raised(), result_.result(), frames, failures_);
    summary.held = held_;
    return summary;
}

// The current step counts as left: stopped at index 3 of 5 steps, 2 are left. Moving next_ to the
// end makes the next BeforeFrame return false.
void ScriptRunner::Abandon(const std::string& why) {
    if (finished()) {
        return;
    }
    const ScriptStep& step = steps_[ops_[next_].step];
    const std::size_t left = steps_.size() - ops_[next_].step;
    failures_.push_back(why + " with " + std::to_string(left) + (left == 1 ? " step" : " steps") +
                        " left, the next being " + step.where + " " + StepJson(step).dump());
    next_ = ops_.size();
}

// Notes the failure against the current step but does not end the op; the caller still has to
// return true. It reads ops_[next_], so it needs an op in progress.
void ScriptRunner::Fail(const std::string& problem) {
    const ScriptStep& step = steps_[ops_[next_].step];
    std::string line = step.where + " " + StepJson(step).dump() + ": " + problem;
    failures_.push_back(std::move(line));
}

// For events the frame is that of the raise, which may lie before the frame the step ran in.
void ScriptRunner::Held(std::uint64_t frame, std::optional<std::int64_t> intoWindow) {
    held_.push_back({steps_[ops_[next_].step].where, frame, intoWindow});
}

std::uint64_t ScriptRunner::Now() {
    return rn::Time::frameCount;
}

// Fixes the window's start on the op's first call, so a later raise of the "since" event does not
// shift it. False means the failure is already noted and the op should end. Without a window
// windowStart_ keeps an older value, so callers must check for a window before they use
// IntoWindow.
bool ScriptRunner::OpenWindow(const std::optional<step::FrameWindow>& window) {
    if (!window || framesInOp_ > 0) {
        return true;
    }
    windowStart_ = Now();
    if (!window->since) {
        return true;
    }
    const auto& raised = tap_.raised();
    // Searching from the back finds the latest raise.
    const auto latest = std::find_if(raised.rbegin(), raised.rend(),
                                     [&](const RaisedEvent& event) { return event.name == *window->since; });
    if (latest == raised.rend()) {
        Fail(Quoted(*window->since) + " was not raised before this step, so its window has no start");
        return false;
    }
    windowStart_ = latest->frame;
    return true;
}

// Both sides are made signed first, so frame 95 with a start at 100 gives -5 and not a huge
// unsigned number.
std::int64_t ScriptRunner::IntoWindow(std::uint64_t frame) const {
    return static_cast<std::int64_t>(frame) - static_cast<std::int64_t>(windowStart_);
}

// Serves both the wait and the expectation; the latter passes a timeout of 0 and so is decided on
// its first call, unless it has a window. The first frame on which the check holds decides. With a
// window of 10 to 20, holding at 5 fails as too early and holding at 15 passes. Holding at 25
// fails as too late, which can happen when the "since" event lies far back.
bool ScriptRunner::Watch(const step::InterfaceCheck& check, const std::optional<step::FrameWindow>& window,
                         int timeoutFrames) {
    if (!OpenWindow(window)) {
        return true;
    }
    const std::optional<std::string> mismatch = InterfaceMismatch(check);
    const std::int64_t into = IntoWindow(Now());
    if (!mismatch) {
        if (!window) {
            Held();
        } else if (into < window->from) {
            Fail("held already " + std::to_string(into) + " frames in, before " + WindowText(*window));
        } else if (into > window->to) {
            Fail("held only " + std::to_string(into) + " frames in, after " + WindowText(*window));
        } else {
            Held(Now(), into);
        }
        return true;
    }
    // Tested after the check itself, so an element that comes right on the last frame still
    // passes. With a window the timeout plays no part.
    if (window ? into >= window->to : framesInOp_ >= timeoutFrames) {
        Fail((window               ? "not so within " + WindowText(*window)
              : timeoutFrames == 0 ? std::string("not so")
                                   : "not so within " + Seconds(timeoutFrames)) +
             ": " + *mismatch);
        return true;
    }
    return false;
}

// Stops on the step's last op, not past it, because BeforeFrame adds one more when Run returns
// true.
void ScriptRunner::SkipRestOfStep() {
    const std::size_t step = ops_[next_].step;
    while (next_ + 1 < ops_.size() && ops_[next_ + 1].step == step) {
        ++next_;
    }
}

bool ScriptRunner::Run(const MovePointer& op) {
    struct {
        ScreenTarget operator()(const step::ScreenPoint& p) const { return {p.pixels, ""}; }
        ScreenTarget operator()(const step::WorldPoint& p) const { return ProjectWorldPoint(p.position); }
        ScreenTarget operator()(const step::InterfaceElement& e) const {
            return InterfaceElementCentre(e.name);
        }
    } resolve;
    const ScreenTarget target = std::visit(resolve, op.target);
    // A problem and a missing point are handled apart. A covered button has both a problem and a
    // point: the failure is noted, yet the pointer moves and the click follows. With no point the
    // rest of the step is dropped.
    if (!target.problem.empty()) {
        Fail(target.problem);
    }
    if (!target.point) {
        SkipRestOfStep();
        return true;
    }
    rn::VirtualDevices::MovePointer(*target.point);
    return true;
}

bool ScriptRunner::Run(const SetButton& op) {
    SetVirtualButton(op.control, op.down);
    return true;
}

bool ScriptRunner::Run(const step::Scroll& op) {
    rn::VirtualDevices::Scroll(op.notches);
    return true;
}

// A count of 3 returns false at 0, 1 and 2 and true on the fourth call, so three frames run in
// between. A count of 0 passes at once.
bool ScriptRunner::Run(const LetFramesPass& op) {
    return framesInOp_ >= op.frames;
}

bool ScriptRunner::Run(const Face& op) {
    if (framesInOp_ == 0) {
        return false;  // the held button has not been read yet
    }
    const rn::GameObject* ninja = rn::GameObject::FindWithTag("Player");
    if (!ninja) {
        Fail("no object tagged \"Player\" to turn (is the ninja placed?)");
        return true;
    }
    // No angle can be told while the ninja stands on the point, so the wait then goes on until it
    // can or the time is up.
    const std::optional<float> off = DegreesOffFacing(ninja->transform(), op.point);
    if (off && *off <= kFacingDegrees) {
        return true;
    }
    if (framesInOp_ >= op.timeoutFrames) {
        Fail("the ninja did not come to face the point within " + Seconds(op.timeoutFrames) +
             (off ? " (" + std::to_string(*off) + " degrees off)" : ""));
        return true;
    }
    return false;
}

// The search starts at eventCursor_, just after the last raise a wait matched, so two waits for
// the same event need two raises. Raises from before this step began count too if no earlier wait
// has gone past them; a window rules out those before its start.
bool ScriptRunner::Run(const step::WaitForEvent& op) {
    if (!OpenWindow(op.within)) {
        return true;
    }
    const auto& raised = tap_.raised();
    for (std::size_t i = eventCursor_; i < raised.size(); ++i) {
        const std::int64_t into = IntoWindow(raised[i].frame);
        // What came before the window's start belongs to earlier steps.
        if (raised[i].name != op.event || !Fits(op.payload, raised[i]) || (op.within && into < 0)) {
            continue;
        }
        // The cursor moves on even when the raise falls outside the window, so that raise is used
        // up either way.
        eventCursor_ = i + 1;
        if (!op.within) {
            Held(raised[i].frame);
        } else if (into < op.within->from || into > op.within->to) {
            Fail("raised " + std::to_string(into) + " frames in, outside " + WindowText(*op.within));
        } else {
            Held(raised[i].frame, into);
        }
        return true;
    }
    // Comes after the search, so a raise on the last allowed frame is still found.
    if (op.within ? IntoWindow(Now()) >= op.within->to : framesInOp_ >= op.timeoutFrames) {
        Fail("not raised within " + (op.within ? WindowText(*op.within) : Seconds(op.timeoutFrames)));
        return true;
    }
    return false;
}

bool ScriptRunner::Run(const step::WaitForInterface& op) {
    return Watch(op.check, op.within, op.timeoutFrames);
}

bool ScriptRunner::Run(const step::ExpectInterface& op) {
    return Watch(op.check, op.within, 0);
}

bool ScriptRunner::Run(const step::WaitForScene& op) {
    // Tested before the timeout, so a scene that is already active holds at once, even with a
    // timeout of 0.
    if (rn::SceneManager::GetActiveScene().name() == op.scene) {
        Held();
        return true;
    }
    if (framesInOp_ >= op.timeoutFrames) {
        Fail("still in \"" + rn::SceneManager::GetActiveScene().name() + "\" after " +
             Seconds(op.timeoutFrames));
        return true;
    }
    return false;
}

// Counts over all kept raises and neither reads nor moves eventCursor_, so it can count a raise
// that a wait has already used. Without a window it is decided on its first call.
bool ScriptRunner::Run(const step::ExpectEvent& op) {
    if (!OpenWindow(op.within)) {
        return true;
    }
    int matching = 0;
    std::uint64_t firstFrame = 0;
    std::vector<std::string> others;
    for (const RaisedEvent& raised : tap_.raised()) {
        if (raised.name != op.event) {
            continue;
        }
        const std::int64_t into = IntoWindow(raised.frame);
        if (op.within && (into < op.within->from || into > op.within->to)) {
            continue;
        }
        if (Fits(op.payload, raised)) {
            // Keeps the frame of the first match: matching++ == 0 is true just for that one.
            firstFrame = matching++ == 0 ? raised.frame : firstFrame;
        } else if (others.size() < kPayloadsShown) {
            others.push_back(raised.payload.dump());
        }
    }
    // Within a window that is still open, more raises may come.
    const bool windowOpen = op.within && IntoWindow(Now()) < op.within->to;
    // With times set to 2, a third raise settles the matter at once, but two raises must wait for
    // the window to close, as another may come. Without times the first match is enough.
    const bool decided = op.times ? !windowOpen || matching > *op.times : !windowOpen || matching > 0;
    if (!decided) {
        return false;
    }
    if (op.times ? matching == *op.times : matching > 0) {
        if (op.within) {
            Held(firstFrame, IntoWindow(firstFrame));
        } else {
            // An expectation of 0 times can hold without a raise, and then the current frame is
            // reported.
            Held(matching > 0 ? firstFrame : Now());
        }
        return true;
    }
    if (op.within) {
        Fail((matching == 0 ? "not raised" : "raised " + std::to_string(matching) + " times") + " within " +
             WindowText(*op.within));
        return true;
    }
    std::string problem = matching == 0 ? "never raised" + std::string(op.payload ? " with that payload" : "")
                                        : "raised " + std::to_string(matching) + " times";
    if (!others.empty()) {
        problem += "; raised with";
        for (const std::string& payload : others) {
            problem += " " + payload;
        }
    }
    Fail(problem);
    return true;
}

// A flag GameFlagValue does not know fails the step, whatever value was expected.
bool ScriptRunner::Run(const step::ExpectFlag& op) {
    const std::optional<nlohmann::json> value = GameFlagValue(op.flag);
    if (!value || !JsonMatches(op.value, *value)) {
        Fail("the flag is " + (value ? value->dump() : std::string("unknown")));
    } else {
        Held();
    }
    return true;
}

// With "stored" set, the record is the text kept in the settings store; otherwise it is the save
// object in memory. The checks after that are the same for both.
bool ScriptRunner::Run(const step::ExpectSave& op) {
    nlohmann::json record;
    if (op.stored) {
        const rn::SettingsStore& store = rn::SettingsStore::Current();
        if (!store.HasKey(SaveManager::key)) {
            Fail("no record is stored");
            return true;
        }
        // With exceptions turned off, text that is not JSON gives a discarded value instead of a
        // throw.
        record = nlohmann::json::parse(store.GetString(SaveManager::key), nullptr, false);
    } else {
        record = PayloadJson(SaveController::saveObject);
    }
    std::optional<nlohmann::json::json_pointer> parsed;
    // The constructor throws on a pointer such as "stars" that lacks the leading slash. Catching
    // it fails this one step and lets the script go on.
    try {
        parsed.emplace(op.pointer);
    } catch (const nlohmann::json::exception&) {
        Fail("not a JSON pointer like \"/levelInfos/0/stars\"");
        return true;
    }
    const nlohmann::json::json_pointer& pointer = *parsed;
    bool present = false;
    try {
        present = record.contains(pointer);
    } catch (const nlohmann::json::out_of_range&) {
        // A list index too long for any list: nothing is there either.
    }
    if (!present) {
        // The value is read after contains has found it, because operator[] on this record would
        // create a missing entry.
        Fail("the record has nothing at " + op.pointer);
    } else if (!SaveValueAllowed(op, record[pointer])) {
        Fail("the record has " + record[pointer].dump());
    } else {
        Held();
    }
    return true;
}

// Searches every line logged since the runner was made and does not wait for new ones. The text
// may stand anywhere in the line, and one line can satisfy several steps. Without a level, lines
// of any level count.
bool ScriptRunner::Run(const step::ExpectLog& op) {
    for (const LoggedLine& line : logged_) {
        if ((!op.level || line.level == *op.level) && line.text.find(op.text) != std::string::npos) {
            Held();
            return true;
        }
    }
    Fail("no such line in the log");
    return true;
}
