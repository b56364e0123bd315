#pragma once

#include <array>
#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiRaycast.h"

namespace rn {

class GameObject;

// One pointer as the devices see it this frame.
struct PointerSample {
    int pointerId = kMousePointerId;
    glm::vec2 position{0.0f};       // pixels, origin bottom left
    std::array<bool, 3> pressed{};  // left, right, middle; a touch presses the left one
};

// Where the event system gets its pointers from (the input module, or a test).
class PointerSource {
public:
    virtual ~PointerSource() = default;
    // The pointers present this frame: the mouse while it is over the window, every touch down.
    virtual void CollectPointers(std::vector<PointerSample>& out) = 0;
};

// Turns pointers into UI events, once a frame before the components update: enter and exit as
// the topmost element under a pointer changes (sent to it and its parents up to the first one
// shared with the old element), down and up, and click when the release is over the handler
// that took the press. A pointer that disappears (a lifted finger) releases, then exits.
class EventSystem final : public EngineSystem {
public:
    // The newest event system is the current one.
    EventSystem();
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem* current() { return current_; }

    void SetPointerSource(PointerSource* source) { source_ = source; }
    void EarlyUpdate() override;
    // One frame of pointers; what EarlyUpdate does with the source's.
    void Process(const std::vector<PointerSample>& pointers);

    std::vector<UiRaycastResult> RaycastAll(glm::vec2 screenPoint) const {
        return rn::RaycastAll(screenPoint);
    }
    // The topmost element under the pointer as of the last frame, if any.
    GameObject* hoveredObject(int pointerId) const;

private:
    struct ButtonTrack {
        bool down = false;
        Ref<GameObject> press;        // gets the up
        Ref<GameObject> clickTarget;  // must be under the pointer again at the release
    };
    struct Track {
        glm::vec2 position{0.0f};
        Ref<GameObject> enterTarget;
        std::vector<Ref<GameObject>> hovered;  // the target and its parents that got an enter
        std::array<ButtonTrack, 3> buttons;
    };

    void ProcessPointer(Track& track, const PointerSample& sample);
    void UpdateHover(Track& track, GameObject* target, const PointerEventData& data);
    void ExitAll(Track& track, const PointerEventData& data);
    void UpdateButton(ButtonTrack& button, bool pressed, GameObject* target, const PointerEventData& data);

    static inline EventSystem* current_ = nullptr;
    PointerSource* source_ = nullptr;
    std::map<int, Track> tracks_;
    std::vector<PointerSample> samples_;
};

}  // namespace rn
