#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <gmock/gmock.h>

#include <glm/glm.hpp>

#include "EngineFixture.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Window.h"

namespace rn::test {

// Within two steps of 255 in red, green and blue: the rounding of float colours on the GPU.
MATCHER_P(NearColor, expected, "") {
    const glm::ivec4 difference = glm::abs(arg - expected);
    return difference.x <= 2 && difference.y <= 2 && difference.z <= 2;
}

inline glm::ivec4 Bytes(const glm::vec3& color) {
    return glm::ivec4(glm::round(glm::clamp(color, 0.0f, 1.0f) * 255.0f), 255);
}

// A picture read back from the window, top row first, as PNG files store it.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // Pixel at x from the left, y from the BOTTOM (screen convention), as 0..255 values.
    glm::ivec4 At(int x, int y) const;
    glm::ivec4 At(glm::vec2 screenPoint) const {
        return At(static_cast<int>(screenPoint.x), static_cast<int>(screenPoint.y));
    }
};

// One small offscreen GL window for the whole suite (no display needed: SDL's offscreen driver
// gives GL through EGL), a fresh engine world for every test.
class OffscreenRender : public EngineFixture {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    FrameRenderer& renderer() { return *renderer_; }
    // Draws one frame and reads it back.
    Picture RenderPicture();
    // A camera at `position` looking along +z, tagged "MainCamera".
    rn::Camera& MakeCamera(const glm::vec3& position, const glm::vec4& background);

private:
    static inline std::optional<Window> window_;
    static inline std::unique_ptr<FrameRenderer> renderer_;
};

}  // namespace rn::test
