/*
 * Queues device writes as control changes and plays them back once per Update. Write stores the
 * value in latest_ and appends it to pending_; Apply later copies it into current_ and notifies
 * the tracked actions. The device calls build on latest_, while readers see current_, which trails
 * it until the queue has been applied. Actions are held as plain pointers, so whatever walks a
 * copied list asks IsTracked before using an entry.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/input/InputAction.h"

namespace rn {

namespace {

constexpr float kButtonPressPoint = 0.5f;  // as the pointers read a button

glm::vec2 ButtonValue(bool down) {
    return {down ? 1.0f : 0.0f, 0.0f};
}

}  // namespace

InputSystem& InputSystem::Get() {
    static InputSystem system;
    return system;
}

InputSystem::InputSystem()
    : current_(static_cast<std::size_t>(ControlCount()), glm::vec2{0.0f}),
      pressedFrame_(current_.size(), 0),
      latest_(current_),
      mousePosition_(ControlAt("<Mouse>/position")),
      scrollX_(ControlAt("<Mouse>/scroll/x")),
      scrollY_(ControlAt("<Mouse>/scroll/y")),
      primaryPosition_(ControlAt("<Touchscreen>/position")),
      primaryPress_(ControlAt("<Touchscreen>/press")) {
    for (int slot = 0; slot < kTouchCount; ++slot) {
        std::string touch = "<Touchscreen>/touch" + std::to_string(slot);
        touchPosition_[static_cast<std::size_t>(slot)] = ControlAt(touch + "/position");
        touchPress_[static_cast<std::size_t>(slot)] = ControlAt(touch + "/press");
    }
}

void InputSystem::Reset() {
    std::fill(current_.begin(), current_.end(), glm::vec2{0.0f});
    std::fill(latest_.begin(), latest_.end(), glm::vec2{0.0f});
    // Zero means never pressed, because the first Update already counts as frame 1. The frame
    // counter itself is not reset.
    std::fill(pressedFrame_.begin(), pressedFrame_.end(), 0);
    pending_.clear();
    initialChecks_.clear();
    touches_.Clear();
    gamepads_.Clear();
    controllers_.CloseAll();
    screen_ = ScreenCoordinates{};
    warnedScreenUnknown_ = false;
    for (InputAction* action : tracked_) {
        action->ResetState();
    }
}

void InputSystem::SetScreenSize(int width, int height) {
    screen_.SetSize(width, height);
}

void InputSystem::Update() {
    // Advanced before anything is applied, so the presses stamped in Apply carry the number that
    // PressedThisFrame compares with.
    ++frame_;
    // Taking the list out first leaves requests made by these callbacks for the next Update.
    // Untrack cannot reach the list being walked, hence the check for actions that an earlier
    // callback disabled.
    for (InputAction* action : std::exchange(initialChecks_, {})) {
        if (IsTracked(action)) {
            action->CheckInitialState();
        }
    }
    // Writes made by callbacks wait for the next frame, so a handler cannot feed itself forever.
    applying_.swap(pending_);
    for (const Change& change : applying_) {
        Apply(change);
    }
    // Leaves an empty vector with its capacity for the next swap to hand to pending_.
    applying_.clear();
    EndScrollFrame();
}

glm::vec2 InputSystem::ControlValue(ControlId control) const {
    return current_.at(static_cast<std::size_t>(control));
}

bool InputSystem::PressedThisFrame(ControlId button) const {
    // Before the first Update the counter and the stamps are all 0; without the second test each
    // button would read as pressed.
    return pressedFrame_.at(static_cast<std::size_t>(button)) == frame_ && frame_ != 0;
}

void InputSystem::SetButton(ControlId control, bool down) {
    Write(control, ButtonValue(down));
}

void InputSystem::SetPointerPosition(glm::vec2 position) {
    Write(mousePosition_, position);
}

void InputSystem::AddScroll(glm::vec2 notches) {
    // Adds to latest_ because several wheel events can arrive between two Updates: two single
    // notches queue 1 and then 2.
    Write(scrollX_, {latest_[static_cast<std::size_t>(scrollX_)].x + notches.x, 0.0f});
    Write(scrollY_, {latest_[static_cast<std::size_t>(scrollY_)].x + notches.y, 0.0f});
}

void InputSystem::TouchDown(FingerKey finger, glm::vec2 position) {
    if (std::optional<int> slot = touches_.Down(finger)) {
        WriteTouch(*slot, position, true);
    }
}

void InputSystem::TouchMove(FingerKey finger, glm::vec2 position) {
    if (std::optional<int> slot = touches_.SlotOf(finger)) {
        WriteTouch(*slot, position, true);
    }
}

void InputSystem::TouchUp(FingerKey finger, std::optional<glm::vec2> position) {
    std::optional<int> slot = touches_.Up(finger);
    if (!slot) {
        return;
    }
    // A lifted finger keeps reporting where it left the screen.
    glm::vec2 last = latest_[static_cast<std::size_t>(touchPosition_[static_cast<std::size_t>(*slot)])];
    WriteTouch(*slot, position.value_or(last), false);
}

void InputSystem::SetGamepadControl(PadId pad, ControlId control, float value) {
    Write(control, {gamepads_.Set(pad, control, value), 0.0f});
}

void InputSystem::RemoveGamepad(PadId pad) {
    for (const auto& [control, value] : gamepads_.Remove(pad)) {
        Write(control, {value, 0.0f});
    }
}

void InputSystem::Track(InputAction& action) {
    if (!IsTracked(&action)) {
        tracked_.push_back(&action);
    }
}

void InputSystem::Untrack(InputAction& action) {
    std::erase(tracked_, &action);
    std::erase(initialChecks_, &action);
}

void InputSystem::CheckInitialStateNextUpdate(InputAction& action) {
    initialChecks_.push_back(&action);
}

bool InputSystem::IsTracked(const InputAction* action) const {
    return std::find(tracked_.begin(), tracked_.end(), action) != tracked_.end();
}

void InputSystem::Write(ControlId control, glm::vec2 value, bool force) {
    glm::vec2& latest = latest_.at(static_cast<std::size_t>(control));
    if (latest == value && !force) {
        return;
    }
    latest = value;
    pending_.push_back(Change{control, value});
    // A changed part also updates the control it belongs to, queued right after it. The parent is
    // written unforced, so it is dropped when its sum stays the same.
    if (std::optional<ControlId> parent = Control(control).parent) {
        Write(*parent, Composed(*parent));
    }
}

glm::vec2 InputSystem::Composed(ControlId vector) const {
    glm::vec2 value{0.0f};
    for (ControlId child : Control(vector).children) {
        const ControlInfo& info = Control(child);
        // Opposite directions cancel: with signs -1 and +1 on one axis and both held, the sum is
        // 0. Only x of a child counts, as buttons and axes keep their value there.
        value[info.axis] += info.sign * latest_[static_cast<std::size_t>(child)].x;
    }
    return value;
}

void InputSystem::WriteTouch(int slot, glm::vec2 position, bool down) {
    // Position first, so a press handler reading the finger's position sees where it went down. A new
    // contact reports its position even where the last finger left, since the mouse may have moved since.
    bool newContact =
        down && latest_[static_cast<std::size_t>(touchPress_[static_cast<std::size_t>(slot)])].x == 0;
    Write(touchPosition_[static_cast<std::size_t>(slot)], position, newContact);
    Write(touchPress_[static_cast<std::size_t>(slot)], ButtonValue(down));
    // The first slot is mirrored to the primary touch controls; other fingers leave those alone.
    if (slot == 0) {
        Write(primaryPosition_, position, newContact);
        Write(primaryPress_, ButtonValue(down));
    }
}

void InputSystem::Apply(const Change& change) {
    glm::vec2& value = current_[static_cast<std::size_t>(change.control)];
    // Looks for the crossing, so it must compare before the old value is overwritten. Going from
    // 0.3 to 0.7 stamps the frame, going on from 0.7 to 0.9 does not.
    if (Control(change.control).kind == ControlKind::Button && value.x <= kButtonPressPoint &&
        change.value.x > kButtonPressPoint) {
        pressedFrame_[static_cast<std::size_t>(change.control)] = frame_;
    }
    value = change.value;
    // A copy: a callback may enable or disable actions while this runs.
    notifying_.assign(tracked_.begin(), tracked_.end());
    for (InputAction* action : notifying_) {
        // Tracking is checked by address first, so an action removed by an earlier callback is not
        // touched. One enabled during the loop is not in the copy and first hears of the next
        // change.
        if (IsTracked(action) && action->BindsTo(change.control)) {
            action->OnControlChanged(change.control);
        }
    }
}

void InputSystem::EndScrollFrame() {
    // Runs after the frame's changes, so the zero waits for the next Update and handlers see the
    // notches for one frame. New notches then count from 0 again. An idle wheel is already 0 and
    // queues nothing.
    Write(scrollX_, glm::vec2{0.0f});
    Write(scrollY_, glm::vec2{0.0f});
}

}  // namespace rn
