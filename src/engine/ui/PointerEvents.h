#pragma once

#include <glm/glm.hpp>

namespace rn {

enum class PointerButton { Left, Right, Middle };

// The mouse; touches use their finger id (0 and up).
constexpr int kMousePointerId = -1;

struct PointerEventData {
    glm::vec2 position;  // pixels, origin at the bottom left
    PointerButton button = PointerButton::Left;
    int pointerId = kMousePointerId;
};

// Components implement the events they want; the event system finds them on the object under
// the pointer or, failing that, on the nearest parent that has one.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& eventData) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& eventData) = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

// A press and release over the same handler.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

}  // namespace rn
