/*
 * Turns changes in the input system's control values into script steps. The constructor picks the
 * controls to follow; each EarlyUpdate compares their values with those of the frame before and
 * hands the differences to Add, which first writes the wait since the last change. Steps can be
 * read at any time without ending the recording.
 */
#include "game/replay/InputRecorder.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiRaycast.h"

namespace {

// Analog buttons (the triggers) count as down from half way.
constexpr float kDownFrom = 0.5f;

bool IsRecordedButton(const rn::ControlInfo& control) {
    if (control.kind != rn::ControlKind::Button) {
        return false;
    }
    for (const char* device : {"<Keyboard>/", "<Mouse>/", "<Gamepad>/"}) {
        if (control.path.rfind(device, 0) == 0) {
            return true;
        }
    }
    return false;
}

std::string ElementUnder(glm::vec2 point) {
    const auto hits = rn::RaycastAll(point);
    return hits.empty() ? "" : "over " + hits.front().gameObject->name();
}

}  // namespace

InputRecorder::InputRecorder()
    : pointer_(rn::ControlAt("<Mouse>/position")), scroll_(rn::ControlAt("<Mouse>/scroll/y")) {
    for (rn::ControlId id = 0; id < rn::ControlCount(); ++id) {
        if (IsRecordedButton(rn::Control(id))) {
            buttons_.push_back(id);
        }
    }
    down_.assign(buttons_.size(), false);
}

void InputRecorder::Add(step::Action action, std::string note) {
    // Only the first change in a frame writes the wait; later ones share that frame. With changes
    // in frames 1 and 4, the second is preceded by a wait of 3.
    if (!changedThisFrame_ && framesSinceChange_ > 0) {
        steps_.push_back({step::Wait{framesSinceChange_}, "", ""});
    }
    changedThisFrame_ = true;
    steps_.push_back({std::move(action), "", std::move(note)});
}

void InputRecorder::EarlyUpdate() {
    const rn::InputSystem& input = rn::InputSystem::Get();
    changedThisFrame_ = false;
    // The move is written before the buttons, so a replayed press lands where the pointer is in
    // this frame.
    const glm::vec2 pointer = input.ControlValue(pointer_);
    if (pointer != lastPointer_) {
        Add(step::MovePointer{step::ScreenPoint{pointer}});
        lastPointer_ = pointer;
    }
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const bool down = input.ControlValue(buttons_[i]).x >= kDownFrom;
        if (down == down_[i]) {
            continue;
        }
        down_[i] = down;
        const std::string& path = rn::Control(buttons_[i]).path;
        if (down) {
            Add(step::Hold{path, std::nullopt}, ElementUnder(pointer));
        } else {
            Add(step::Release{path});
        }
    }
    if (const float notches = input.ControlValue(scroll_).x; notches != 0.0f) {
        Add(step::Scroll{notches});
    }
    // The frame of the change itself counts as the first of the next wait.
    framesSinceChange_ = changedThisFrame_ ? 1 : framesSinceChange_ + 1;
}

std::vector<ScriptStep> InputRecorder::Steps() const {
    std::vector<ScriptStep> steps = steps_;
    if (framesSinceChange_ > 0) {
        steps.push_back({step::Wait{framesSinceChange_}, "", ""});
    }
    return steps;
}
