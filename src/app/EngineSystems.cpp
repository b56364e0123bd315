/*
 * Registers the engine modules of one run with Engine and takes them out again on destruction.
 * Both install paths go through InstallCommon and then add their own renderer last. The engine is
 * handed references to members, so this object has to live as long as frames are ticked.
 */
#include "EngineSystems.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Window.h"
#include "engine/ui/Cursor.h"

namespace rn {

EngineSystems::~EngineSystems() {
    if (!installed_) {
        return;
    }
    Engine& engine = Engine::Get();
    engine.RemoveSystem(InputSystem::Get());
    engine.RemoveSystem(events_);
    engine.RemoveSystem(PhysicsWorld::Get());
    engine.RemoveSystem(nullRenderer_);
    if (frameRenderer_) {
        engine.RemoveSystem(*frameRenderer_);
    }
    if (cursorAttached_) {
        Cursor::AttachWindow(nullptr);
    }
}

void EngineSystems::InstallCommon() {
    installed_ = true;
    events_.SetPointerSource(&pointers_);
    Engine& engine = Engine::Get();
    engine.AddSystem(InputSystem::Get());
    engine.AddSystem(events_);
    engine.AddSystem(PhysicsWorld::Get());
}

void EngineSystems::InstallHeadless(int width, int height) {
    nullRenderer_ = NullRenderer(width, height);
    InstallCommon();
    Engine::Get().AddSystem(nullRenderer_);
}

bool EngineSystems::InstallWindowed(Window& window, std::string& error) {
    frameRenderer_ = FrameRenderer::Create(window, error);
    // Nothing has been registered yet at this point, so installed_ stays false and the destructor
    // has nothing to undo.
    if (!frameRenderer_) {
        return false;
    }
    InstallCommon();
    Engine::Get().AddSystem(*frameRenderer_);
    uiRenderer_.Attach(*frameRenderer_);
    Cursor::AttachWindow(window.Handle());
    cursorAttached_ = true;
    return true;
}

// Without a window there is no frame renderer, so the answer is false.
bool EngineSystems::HandleEvent(const SDL_Event& event) {
    return frameRenderer_ && frameRenderer_->HandleEvent(event);
}

}  // namespace rn
