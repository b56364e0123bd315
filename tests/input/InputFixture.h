#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"

namespace rn::testing {

// Writes "Action started 1" / "TouchPosition performed (10,20)" for every callback of the actions it
// watches, in the order they ran.
class PhaseLog {
public:
    void Watch(InputAction& action);
    // The lines since the last call.
    std::vector<std::string> Take();

private:
    std::vector<std::string> lines_;
};

// A clean input system on an 800×600 screen.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static std::unique_ptr<InputActionAsset> LoadGameControls();
    // Runs one frame and returns what the watched actions reported in it.
    std::vector<std::string> Frame();

    PhaseLog log_;
};

// The game's own asset, loaded and enabled.
class GameControlsTest : public InputTest {
protected:
    void SetUp() override;

    InputAction& Action(const char* name) { return asset_->GetAction(name); }

    std::unique_ptr<InputActionAsset> asset_;
};

}  // namespace rn::testing
