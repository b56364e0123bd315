#pragma once

#include "engine/ui/EventSystem.h"

namespace rn {

// The mouse and the fingers of the input system, as the event system reads them: a finger is a
// pointer while it touches (its touch slot is its pointer id); the mouse is one from the first
// time it moves or clicks (on a touch-only device it never does).
class InputPointers final : public PointerSource {
public:
    void CollectPointers(std::vector<PointerSample>& out) override;

private:
    bool mouseSeen_ = false;
};

}  // namespace rn
