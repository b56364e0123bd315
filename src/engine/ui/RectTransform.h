#pragma once

#include <array>
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace rn {

class GameObject;

// The layout of a UI object inside its parent's rectangle. Anchors are fractions of the parent
// rectangle; with both anchors at one point the object keeps a fixed size (`sizeDelta`), with
// them apart it stretches with the parent, `sizeDelta` then being what it adds to the span.
// `anchoredPosition` is where the pivot sits relative to the anchors' reference point.
//
// The object's Transform stays the truth for position, scale and rotation: the local position
// is kept equal to anchor reference + anchored position, so tweens and code that move the
// transform move the anchored position with it, and a parent that changes size carries its
// children along as their anchors say. Scale and rotation (the transform's) turn about the pivot.
class RectTransform : public Component {
public:
    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    glm::vec2 anchoredPosition();

    void SetAnchorMin(glm::vec2 anchor);
    void SetAnchorMax(glm::vec2 anchor);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 pivot);
    void SetSizeDelta(glm::vec2 sizeDelta);
    void SetAnchoredPosition(glm::vec2 position);
    // Sets sizeDelta so that the rectangle gets this size under the current anchors.
    void SetSize(glm::vec2 size);

    // The rectangle in the object's own space, the pivot at the origin.
    Rect rect() const;
    // The parent's rectangle in the parent's space, or an empty one at the origin without a
    // parent rect transform.
    Rect ParentRect() const;
    RectTransform* parentRectTransform() const;

    // Corners in world space: lower left, upper left, upper right, lower right. For screen-space
    // canvases world space is the screen in pixels, origin bottom-left.
    std::array<glm::vec3, 4> GetWorldCorners();
    // Bounds of the world corners on the x-y plane.
    Rect WorldRect();
    // Where a screen point falls in the rectangle's own space (the pivot at the origin), looking
    // along +z; nothing when the rectangle is seen edge-on.
    std::optional<glm::vec2> ScreenPointToLocal(glm::vec2 screenPoint);
    bool ContainsScreenPoint(glm::vec2 screenPoint);

    // Brings the local position (and a screen canvas's placement) up to date with the parent's
    // rectangle; the ancestors first, so world queries after it are exact.
    void SyncWithAncestors();
    void Sync();

    // The same for a parent rectangle already known, as the canvas's layout pass has it.
    Rect RectIn(const Rect& parent) const;
    void SyncIn(const Rect& parent);

private:
    bool PlaceOnScreen();

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.0f};
    glm::vec2 anchoredPosition_{0.0f};
    // The local position last written, to tell when someone else moved the transform.
    glm::vec2 writtenLocal_{0.0f};
    bool synced_ = false;
};

// Where a screen point, looking along +z, meets the z = 0 plane of a space given by its
// world-to-local matrix; nothing when the plane is seen edge-on.
std::optional<glm::vec2> ScreenPointOnPlane(const glm::mat4& worldToLocal, glm::vec2 screenPoint);

// The object's rect transform, added when it has none.
RectTransform& RequireRectTransform(GameObject& object);

}  // namespace rn
