#include "game/hud/CursorLocker.h"

#include "engine/ui/Cursor.h"

void CursorLocker::Awake() {
    UpdateCursorLock();
}

// The cursor is given back with the scene, so a scene without a locker (the menu) does not keep it
// shut in the window.
void CursorLocker::OnDestroy() {
    if (cursorState == CursorState::Lock) {
        rn::Cursor::SetLockState(rn::CursorLockMode::None);
    }
}

void CursorLocker::UpdateCursorLock() {
    rn::Cursor::SetLockState(cursorState == CursorState::Lock ? rn::CursorLockMode::Confined
                                                              : rn::CursorLockMode::None);
}
