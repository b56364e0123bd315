#pragma once

#include "engine/core/EngineSystem.h"

namespace rn {

// Stands in for the renderer in headless runs: draws nothing, but keeps a screen size so cameras
// still answer screen rays and world-to-screen questions with the same maths.
class NullRenderer : public EngineSystem {
public:
    explicit NullRenderer(int width = 1280, int height = 720);
    void Render() override;

private:
    int width_;
    int height_;
};

}  // namespace rn
