/*
 * Turns per-frame pointer samples into vertical drag distances. Step first looks for a new press
 * if nothing is tracked, then records which pointers are held, then measures the tracked one. It
 * has to run once per frame, since it recognises a new press by comparing with the previous call.
 */
#include "game/menu/PointerDrag.h"

#include <algorithm>
#include <cmath>

float PointerDrag::Step(const std::vector<rn::PointerSample>& pointers, const rn::Rect& area) {
    if (!tracking_) {
        StartOnFreshPress(pointers, area);
    }
    // Rebuilt only after StartOnFreshPress has read the previous frame's list; done earlier, no
    // press would ever look fresh.
    heldLastFrame_.clear();
    for (const rn::PointerSample& pointer : pointers) {
        if (pointer.pressed[0]) {
            heldLastFrame_.push_back(pointer.pointerId);
        }
    }
    if (tracking_) {
        const rn::PointerSample* pointer = Tracked(pointers);
        if (!pointer) {
            Cancel();
            return 0.0f;
        }
        const float y = pointer->position.y;
        if (!dragging_ && std::abs(y - pressY_) >= threshold_) {
            dragging_ = true;
        }
        if (!dragging_) {
            return 0.0f;
        }
        // lastY_ still holds the press height when the drag begins, so the threshold distance is
        // not lost: pressed at 100 with a threshold of 12, a move to 108 returns 0 and one to 113
        // returns 13.
        const float moved = y - lastY_;
        lastY_ = y;
        return moved;
    }
    return 0.0f;
}

void PointerDrag::StartOnFreshPress(const std::vector<rn::PointerSample>& pointers, const rn::Rect& area) {
    for (const rn::PointerSample& pointer : pointers) {
        const bool fresh = std::find(heldLastFrame_.begin(), heldLastFrame_.end(), pointer.pointerId) ==
                           heldLastFrame_.end();
        if (pointer.pressed[0] && fresh && area.Contains(pointer.position)) {
            tracking_ = true;
            pointerId_ = pointer.pointerId;
            pressY_ = lastY_ = pointer.position.y;
            return;
        }
    }
}

// Leaves heldLastFrame_ alone, so a finger still down after a cancel does not count as a new
// press.
void PointerDrag::Cancel() {
    tracking_ = false;
    dragging_ = false;
}

// The tracked pointer while it is still held down.
const rn::PointerSample* PointerDrag::Tracked(const std::vector<rn::PointerSample>& pointers) const {
    for (const rn::PointerSample& pointer : pointers) {
        if (pointer.pointerId == pointerId_) {
            return pointer.pressed[0] ? &pointer : nullptr;
        }
    }
    return nullptr;
}
