#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Rect.h"

// Follows one pointer (the mouse or a finger) that was pressed over an area and tells how far it
// has been dragged up or down. A press only becomes a drag once it has moved past a threshold, so
// a tap stays a tap.
class PointerDrag {
public:
    explicit PointerDrag(float thresholdPixels = 12.0f) : threshold_(thresholdPixels) {}

    // This frame's pointers; returns the pixels the drag moved up (negative: down) since the last
    // frame, 0 while there is no drag.
    float Step(const std::vector<rn::PointerSample>& pointers, const rn::Rect& area);
    bool dragging() const { return dragging_; }
    void Cancel();

private:
    const rn::PointerSample* Tracked(const std::vector<rn::PointerSample>& pointers) const;
    void StartOnFreshPress(const std::vector<rn::PointerSample>& pointers, const rn::Rect& area);

    float threshold_;
    bool tracking_ = false;
    bool dragging_ = false;
    int pointerId_ = 0;
    float pressY_ = 0.0f;
    float lastY_ = 0.0f;
    std::vector<int> heldLastFrame_;  // a pointer already held when it came over the area starts nothing
};
