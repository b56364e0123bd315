#pragma once

#include <memory>
#include <string>

#include "engine/render/FrameRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputPointers.h"
#include "engine/ui/UiRenderer.h"

namespace rn {

class Window;

// The engine modules of one run, in frame order: input, interface events, physics, then drawing.
// Navigation and audio join the loop by themselves when first used.
class EngineSystems {
public:
    EngineSystems() = default;
    EngineSystems(const EngineSystems&) = delete;
    EngineSystems& operator=(const EngineSystems&) = delete;
    ~EngineSystems();

    // No window: screen maths on a fixed screen (1280×720 unless a script recorded another), nothing drawn.
    void InstallHeadless(int width = 1280, int height = 720);
    // Draws into the window; false (with the reason) when its GL cannot run our shaders.
    bool InstallWindowed(Window& window, std::string& error);

    // Passes a window event to the renderer (F3 overlay); true when it was used.
    bool HandleEvent(const SDL_Event& event);
    // What the last drawn frame cost; null when nothing is drawn.
    const FrameStats* renderStats() const { return frameRenderer_ ? &frameRenderer_->stats() : nullptr; }

private:
    void InstallCommon();

    InputPointers pointers_;
    EventSystem events_;
    NullRenderer nullRenderer_;
    std::unique_ptr<FrameRenderer> frameRenderer_;
    UiRenderer uiRenderer_;
    bool installed_ = false;
    bool cursorAttached_ = false;
};

}  // namespace rn
