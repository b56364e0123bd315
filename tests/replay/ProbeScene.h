#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "app/EngineSystems.h"
#include "engine/core/Component.h"

namespace rn::test {

// What the game's controls read in one frame, as a component sees it in its Update.
struct ProbeFrame {
    std::uint64_t frame = 0;
    glm::vec2 pointer{0.0f};   // "TouchPosition"
    bool action = false;       // "Action" pressed this frame
    bool turning = false;      // "RotatePlayerMouse" held
    bool cameraRight = false;  // "TurnCameraRight" held
    float zoom = 0.0f;         // "ZoomCameraMouse"
    bool operator==(const ProbeFrame&) const = default;
};

// Stands in for the game on a small scene: a main camera looking down at the ground plane, the
// game's controls, a "Player" that turns toward the pointer's ground point while "RotatePlayerMouse"
// is held (as the ninja does), and a button "Go" on a screen canvas. "Action" drops a mark on the
// ground point under the pointer and raises playerInstalled.
class InputProbe : public Component {
public:
    static inline std::vector<ProbeFrame> frames;
    static inline std::vector<glm::vec3> placed;
    static inline int goClicks = 0;

protected:
    void Update() override;
};

class ProbeScene : public ::testing::Test {
public:
    static void RunFrames(int count);
    // Where the ground point lands on the screen through the probe's camera.
    static glm::vec2 ScreenOf(glm::vec3 world);
    static GameObject& Ninja();

protected:
    void SetUp() override;
    void TearDown() override;

    EngineSystems systems_;
};

}  // namespace rn::test
