/*
 * Turns control changes into an action's phases and callbacks. A change enters through
 * OnControlChanged: a PassThrough action performs at once with that control's value, while the
 * others pick their strongest control in Evaluate and step a small state machine. Value, driver
 * and press state are updated before callbacks fire, so handlers see the new state. Handlers may
 * disable the action, so the phase is checked again after started has run. An action must be
 * tracked by the InputSystem while enabled and untracked before it goes away.
 */
#include "engine/input/InputAction.h"

#include <algorithm>
#include <cmath>

#include "engine/input/InputSystem.h"

namespace rn {

namespace {

float Actuation(ControlId control, glm::vec2 value) {
    return Control(control).kind == ControlKind::Vector2 ? std::hypot(value.x, value.y) : std::abs(value.x);
}

}  // namespace

InputAction::InputAction(InputActionMap& map, InputActionSettings settings,
                         std::vector<InputBinding> bindings)
    : map_(&map), settings_(std::move(settings)), bindings_(std::move(bindings)) {
    InputSystem::Get();  // made first, so it outlives every action, even one held in a static
    for (const InputBinding& binding : bindings_) {
        // A control named by several bindings is kept once, and unbound slots are skipped.
        if (binding.control && !BindsTo(*binding.control)) {
            controls_.push_back(*binding.control);
        }
    }
}

InputAction::~InputAction() {
    InputSystem::Get().Untrack(*this);
}

void InputAction::Enable() {
    if (enabled()) {
        return;
    }
    ResetState();
    phase_ = InputActionPhase::Waiting;
    InputSystem& system = InputSystem::Get();
    system.Track(*this);
    if (settings_.initialStateCheck) {
        Strongest strongest = StrongestControl();
        if (strongest.control) {
            // Only the value is taken here. The phase stays Waiting, so no callback runs until
            // CheckInitialState.
            value_ = system.ControlValue(*strongest.control);
        }
        system.CheckInitialStateNextUpdate(*this);
    }
}

void InputAction::Disable() {
    if (!enabled()) {
        return;
    }
    // Read before ResetState and the phase change wipe it out. A PassThrough action counts as in
    // progress from its first report on, since nothing but disabling ends its Performed phase.
    bool wasInProgress = IsInProgress();
    InputSystem::Get().Untrack(*this);
    ResetState();
    phase_ = InputActionPhase::Disabled;
    if (wasInProgress) {
        // Fired last, so handlers find the action disabled; the context carries a zero value and
        // no control path.
        Fire(cancelled, InputActionPhase::Cancelled);
    }
}

bool InputAction::IsInProgress() const {
    return phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
}

bool InputAction::WasPressedThisFrame() const {
    return pressedFrame_ == InputSystem::Get().frame();
}

bool InputAction::WasReleasedThisFrame() const {
    return releasedFrame_ == InputSystem::Get().frame();
}

bool InputAction::BindsTo(ControlId control) const {
    return std::find(controls_.begin(), controls_.end(), control) != controls_.end();
}

void InputAction::OnControlChanged(ControlId changed) {
    if (settings_.type != InputActionType::PassThrough) {
        Evaluate();
        return;
    }
    driver_ = changed;
    value_ = InputSystem::Get().ControlValue(changed);
    TrackPress(Actuation(changed, value_));
    Perform();
}

void InputAction::CheckInitialState() {
    // A control change that came first may already have started the action, which must not be
    // reported twice.
    if (phase_ != InputActionPhase::Waiting) {
        return;
    }
    Strongest strongest = StrongestControl();
    if (strongest.actuation <= 0.0f) {
        return;
    }
    if (settings_.type == InputActionType::PassThrough) {
        // The control is set here, because an actuation above zero can only come from a bound
        // control.
        OnControlChanged(*strongest.control);
    } else {
        Evaluate();
    }
}

void InputAction::ResetState() {
    phase_ = enabled() ? InputActionPhase::Waiting : InputActionPhase::Disabled;
    driver_.reset();
    value_ = glm::vec2{0.0f};
    pressed_ = false;
    pressedFrame_ = kNever;
    releasedFrame_ = kNever;
}

// Of several bound controls, the one pushed furthest drives the action (the first on a tie), so letting
// go of one of two held buttons does not release the action.
InputAction::Strongest InputAction::StrongestControl() const {
    Strongest strongest;
    const InputSystem& system = InputSystem::Get();
    for (ControlId control : controls_) {
        float actuation = Actuation(control, system.ControlValue(control));
        // The first control is taken even at rest, so the result is empty only when nothing is
        // bound.
        if (!strongest.control || actuation > strongest.actuation) {
            strongest = Strongest{control, actuation};
        }
    }
    return strongest;
}

void InputAction::Evaluate() {
    Strongest strongest = StrongestControl();
    // Kept so StepValue can tell a real change from an update that left the value as it was.
    glm::vec2 before = value_;
    driver_ = strongest.control;
    value_ = driver_ ? InputSystem::Get().ControlValue(*driver_) : glm::vec2{0.0f};
    TrackPress(strongest.actuation);
    if (settings_.type == InputActionType::Button) {
        StepButton(strongest.actuation);
    } else {
        StepValue(strongest.actuation, value_ != before);
    }
}

void InputAction::StepButton(float actuation) {
    // Without an interaction any actuation starts the action; "Press" waits for the press point and
    // lets go at the release point.
    bool starts = settings_.pressInteraction ? actuation >= settings_.pressPoint : actuation > 0.0f;
    bool ends = settings_.pressInteraction ? actuation <= ReleasePoint() : actuation <= 0.0f;
    if (!IsInProgress()) {
        if (starts) {
            Start();
        }
    } else if (ends) {
        Cancel();
        return;
    }
    // Without the "Press" interaction and with a press point of 0.5, a trigger at 0.3 is only
    // started and performs on reaching 0.5. The phase test keeps it to one performed per press and
    // skips it if a started handler disabled the action.
    if (phase_ == InputActionPhase::Started && actuation >= settings_.pressPoint) {
        Perform();
    }
}

void InputAction::StepValue(float actuation, bool changed) {
    if (!IsInProgress()) {
        if (actuation > 0.0f) {
            Start();
            // A started handler may have disabled the action; performing then would put it back in
            // progress.
            if (phase_ == InputActionPhase::Started) {
                Perform();
            }
        }
    } else if (actuation <= 0.0f) {
        Cancel();
    } else if (changed) {
        Perform();
    }
}

void InputAction::TrackPress(float actuation) {
    std::uint64_t frame = InputSystem::Get().frame();
    if (!pressed_ && actuation >= settings_.pressPoint) {
        pressed_ = true;
        pressedFrame_ = frame;
    } else if (pressed_ && actuation <= ReleasePoint()) {
        pressed_ = false;
        releasedFrame_ = frame;
    }
}

void InputAction::Start() {
    phase_ = InputActionPhase::Started;
    Fire(started, InputActionPhase::Started);
}

void InputAction::Perform() {
    phase_ = InputActionPhase::Performed;
    Fire(performed, InputActionPhase::Performed);
}

void InputAction::Cancel() {
    // The action itself goes back to Waiting; Cancelled appears only in the context given to
    // handlers.
    phase_ = InputActionPhase::Waiting;
    Fire(cancelled, InputActionPhase::Cancelled);
}

void InputAction::Fire(ActionCallbacks& callbacks, InputActionPhase phase) {
    // The view points into the control table, which outlives the callback.
    std::string_view control = driver_ ? std::string_view(Control(*driver_).path) : std::string_view{};
    callbacks.Invoke(InputActionContext{*this, phase, control, settings_.valueKind, value_});
}

}  // namespace rn
