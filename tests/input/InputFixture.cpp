/*
 * Turns input action callbacks into text lines that tests can compare, and gives each test a
 * freshly reset input system. Watched actions append to the log when their callbacks run; Frame
 * updates the system once and hands over whatever has gathered since the last take.
 */
#include "InputFixture.h"

#include <cstdio>

#include "game/frame/GameControlsAsset.h"
#include "engine/core/Log.h"

namespace rn::testing {

namespace {

const char* PhaseName(InputActionPhase phase) {
    switch (phase) {
        case InputActionPhase::Started:
            return "started";
        case InputActionPhase::Performed:
            return "performed";
        case InputActionPhase::Cancelled:
            return "cancelled";
        default:
            return "?";
    }
}

std::string ValueText(const InputActionContext& context) {
    char text[64];
    if (context.valueKind == ValueKind::Vector2) {
        glm::vec2 value = context.ReadValue<glm::vec2>();
        // %g drops trailing zeros, so (10.0, 20.0) becomes "(10,20)" and 1.0 becomes "1", the form
        // the expected lines use.
        std::snprintf(text, sizeof text, "(%g,%g)", value.x, value.y);
    } else {
        std::snprintf(text, sizeof text, "%g", context.ReadValue<float>());
    }
    return text;
}

}  // namespace

void PhaseLog::Watch(InputAction& action) {
    // Holds this log's address, so the log must stay in place while the actions can fire. In
    // GameControlsTest the derived asset_ is destroyed before the inherited log_.
    auto write = [this](const InputActionContext& context) {
        lines_.push_back(context.action.name() + " " + PhaseName(context.phase) + " " + ValueText(context));
    };
    action.started.Add(write);
    action.performed.Add(write);
    action.cancelled.Add(write);
}

std::vector<std::string> PhaseLog::Take() {
    return std::exchange(lines_, {});
}

void InputTest::SetUp() {
    SetStderrLevel(LogLevel::Error);
    InputSystem::Get().Reset();
    InputSystem::Get().SetScreenSize(800, 600);
}

void InputTest::TearDown() {
    InputSystem::Get().Reset();
}

std::unique_ptr<InputActionAsset> InputTest::LoadGameControls() {
    return InputActionAsset::FromJson(kGameControlsJson);
}

void GameControlsTest::SetUp() {
    InputTest::SetUp();
    asset_ = LoadGameControls();
    asset_->Enable();
}

std::vector<std::string> InputTest::Frame() {
    InputSystem::Get().Update();
    return log_.Take();
}

}  // namespace rn::testing
