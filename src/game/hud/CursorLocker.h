#pragma once

#include "engine/core/Component.h"

// Confines the mouse cursor to the game window, or frees it, for the scene that carries it.
class CursorLocker : public rn::Component {
public:
    enum class CursorState { UnLock = 0, Lock = 1 };

    // Set with the scene.
    CursorState cursorState = CursorState::UnLock;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateCursorLock();
};
