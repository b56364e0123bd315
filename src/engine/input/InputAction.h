#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/ActionCallbacks.h"
#include "engine/input/ActionValue.h"
#include "engine/input/Controls.h"

namespace rn {

class InputAction;
class InputActionMap;

enum class InputActionType {
    Button,       // started → performed on press, cancelled on release
    Value,        // started → performed while actuated, performed again on each change, cancelled at rest
    PassThrough,  // performed on every change of any bound control
};

enum class InputActionPhase { Disabled, Waiting, Started, Performed, Cancelled };

struct InputBinding {
    std::string id;
    std::string path;  // as the asset wrote it; empty for an unbound slot
    std::string action;
    std::optional<ControlId> control;
};

// How the asset describes one action.
struct InputActionSettings {
    std::string name;
    std::string id;
    InputActionType type = InputActionType::Button;
    std::string expectedControlType;  // "Button", "Axis", "Vector2" or empty for any
    ValueKind valueKind = ValueKind::Float;
    bool initialStateCheck = false;  // report the bound controls' current state when enabled
    bool pressInteraction = false;   // "Press": nothing until the press point, cancelled at release
    float pressPoint = 0.5f;
};

// What a started / performed / cancelled handler gets. `value` is the action's value at that moment.
struct InputActionContext {
    InputAction& action;
    InputActionPhase phase;
    std::string_view control;  // path of the control that caused it; empty when none did
    ValueKind valueKind;
    glm::vec2 value;

    template <typename T>
    T ReadValue() const;
};

// One named action. Controls change state only in InputSystem::Update, which runs the callbacks; the
// queries below tell about the last Update. An asset must not be destroyed from one of its own callbacks.
class InputAction {
public:
    InputAction(InputActionMap& map, InputActionSettings settings, std::vector<InputBinding> bindings);
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& name() const { return settings_.name; }
    const std::string& id() const { return settings_.id; }
    InputActionType type() const { return settings_.type; }
    const std::string& expectedControlType() const { return settings_.expectedControlType; }
    bool initialStateCheck() const { return settings_.initialStateCheck; }
    ValueKind valueKind() const { return settings_.valueKind; }
    InputActionMap& map() const { return *map_; }
    const std::vector<InputBinding>& bindings() const { return bindings_; }

    // Enabling with the initial-state check takes the controls' current value at once and reports
    // started / performed at the next Update. Disabling an action in progress calls cancelled at once.
    void Enable();
    void Disable();
    bool enabled() const { return phase_ != InputActionPhase::Disabled; }

    InputActionPhase phase() const { return phase_; }
    bool IsInProgress() const;
    // Pressed: actuation at or above the press point; released again at three quarters of it.
    bool IsPressed() const { return pressed_; }
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;

    // Zero while disabled. Throws InputError when read as the other kind.
    template <typename T>
    T ReadValue() const {
        return ReadActionValue<T>(settings_.valueKind, value_, settings_.name);
    }

    ActionCallbacks started;
    ActionCallbacks performed;
    ActionCallbacks cancelled;

private:
    friend class InputSystem;

    bool BindsTo(ControlId control) const;
    void OnControlChanged(ControlId changed);
    void CheckInitialState();
    void ResetState();

    struct Strongest {
        std::optional<ControlId> control;
        float actuation = 0.0f;
    };
    Strongest StrongestControl() const;
    void Follow(const Strongest& strongest);
    void Evaluate();
    void StepButton(float actuation);
    void StepValue(float actuation, bool changed);
    void TrackPress(float actuation);
    float ReleasePoint() const { return settings_.pressPoint * 0.75f; }

    void Start();
    void Perform();
    void Cancel();
    void Fire(ActionCallbacks& callbacks, InputActionPhase phase);

    InputActionMap* map_;
    InputActionSettings settings_;
    std::vector<InputBinding> bindings_;
    std::vector<ControlId> controls_;

    InputActionPhase phase_ = InputActionPhase::Disabled;
    std::optional<ControlId> driver_;
    glm::vec2 value_{0.0f};
    bool pressed_ = false;
    static constexpr std::uint64_t kNever = ~std::uint64_t{0};
    std::uint64_t pressedFrame_ = kNever;
    std::uint64_t releasedFrame_ = kNever;
};

template <typename T>
T InputActionContext::ReadValue() const {
    return ReadActionValue<T>(valueKind, value, action.name());
}

}  // namespace rn
