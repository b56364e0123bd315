/*
 * Computes UI rectangles from anchors, pivot and size, and keeps the transform's local position
 * and the anchored position in step. The layout setters sync before a change, to take in outside
 * moves under the old layout, and again after it, to write the new position. A canvas with a
 * screen placement takes its size, centre and scale from there instead. World-space queries sync
 * the ancestors first, because the matrices they use depend on the transforms above.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace rn {
namespace {

std::optional<CanvasPlacement> PlacementOf(const RectTransform& rectTransform) {
    const Canvas* canvas = rectTransform.GetComponent<Canvas>();
    return canvas ? canvas->ScreenPlacement() : std::nullopt;
}

}  // namespace

RectTransform* RectTransform::parentRectTransform() const {
    const Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = parentRectTransform();
    return parent ? parent->rect() : Rect{};
}

Rect RectTransform::rect() const {
    if (const auto placement = PlacementOf(*this)) {
        return {-placement->size.x * 0.5f, -placement->size.y * 0.5f, placement->size.x, placement->size.y};
    }
    // Recurses upwards until it meets a placed canvas or an object with no rect transform on its
    // direct parent. Positions play no part, so the result needs no sync first.
    return RectIn(ParentRect());
}

Rect RectTransform::RectIn(const Rect& parent) const {
    // With anchors at 0 and 1 in a parent 800 wide and a sizeDelta of -20 the width is 780; with
    // both anchors at one point the parent's size drops out.
    const glm::vec2 size = (anchorMax_ - anchorMin_) * parent.size() + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

bool RectTransform::PlaceOnScreen() {
    const auto placement = PlacementOf(*this);
    if (!placement) {
        return false;
    }
    // Written only on change, so a canvas that stays put never counts as moved.
    Transform& own = transform();
    // The placement only gives a centre on the x-y plane, so the depth is kept.
    const glm::vec3 position(placement->center, own.localPosition().z);
    const glm::vec3 scale(placement->scale, placement->scale, 1.0f);
    if (own.localPosition() != position) {
        own.SetLocalPosition(position);
    }
    if (own.localScale() != scale) {
        own.SetLocalScale(scale);
    }
    // Recorded as our own write, so that a later SyncIn does not take it for an outside move.
    anchoredPosition_ = writtenLocal_ = placement->center;
    synced_ = true;
    return true;
}

void RectTransform::Sync() {
    if (!PlaceOnScreen()) {
        SyncIn(ParentRect());
    }
}

void RectTransform::SyncIn(const Rect& parent) {
    Transform& own = transform();
    const glm::vec3 local = own.localPosition();
    const glm::vec2 now(local);
    const glm::vec2 low = parent.PointAt(anchorMin_);
    const glm::vec2 high = parent.PointAt(anchorMax_);
    // The pivot picks a point between the anchors: if they lie at x = -100 and x = 100, a pivot of
    // 0.5 gives 0 and a pivot of 1 gives 100.
    const glm::vec2 reference = low + (high - low) * pivot_;
    if (!synced_) {
        anchoredPosition_ = now - reference;  // keeps where the transform already put it
    } else if (now != writtenLocal_) {
        anchoredPosition_ += now - writtenLocal_;  // someone moved the transform since
    }
    // If a tween moved x from 10 to 15, the anchored position has just gained 5 and the target is
    // 15 too, so nothing is written. If instead the reference shifted by 20, the target shifts by
    // 20 and the object follows its parent.
    const glm::vec2 target = reference + anchoredPosition_;
    if (target != now) {
        own.SetLocalPosition({target, local.z});
    }
    writtenLocal_ = target;
    synced_ = true;
}

void RectTransform::SyncWithAncestors() {
    // Plain transforms in between are passed over, whereas ParentRect looks at the direct parent
    // only. The recursion deals with whatever lies above the first rect transform found, so the
    // loop stops there.
    for (const Transform* parent = transform().parent(); parent; parent = parent->parent()) {
        if (auto* above = parent->gameObject().GetComponent<RectTransform>()) {
            above->SyncWithAncestors();
            break;
        }
    }
    Sync();
}

glm::vec2 RectTransform::anchoredPosition() {
    Sync();
    return anchoredPosition_;
}

void RectTransform::SetAnchorMin(glm::vec2 anchor) {
    SetAnchors(anchor, anchorMax_);
}

void RectTransform::SetAnchorMax(glm::vec2 anchor) {
    SetAnchors(anchorMin_, anchor);
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    Sync();
    anchorMin_ = min;
    anchorMax_ = max;
    // The anchored position survives the change, so it is the object that moves, along with its
    // reference point.
    Sync();
}

void RectTransform::SetPivot(glm::vec2 pivot) {
    Sync();
    pivot_ = pivot;
    Sync();
}

void RectTransform::SetSizeDelta(glm::vec2 sizeDelta) {
    Sync();
    sizeDelta_ = sizeDelta;
    Sync();
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    Sync();
    anchoredPosition_ = position;
    Sync();
}

void RectTransform::SetSize(glm::vec2 size) {
    // Solves RectIn for sizeDelta: a width of 300 with anchors spanning half of an 800 wide parent
    // needs 300 - 400 = -100.
    SetSizeDelta(size - (anchorMax_ - anchorMin_) * ParentRect().size());
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() {
    SyncWithAncestors();
    const Rect local = rect();
    const glm::mat4 toWorld = transform().localToWorldMatrix();
    const auto corner = [&](float x, float y) { return glm::vec3(toWorld * glm::vec4(x, y, 0.0f, 1.0f)); };
    return {corner(local.xMin(), local.yMin()), corner(local.xMin(), local.yMax()),
            corner(local.xMax(), local.yMax()), corner(local.xMax(), local.yMin())};
}

Rect RectTransform::WorldRect() {
    const auto corners = GetWorldCorners();
    glm::vec2 low(corners[0]);
    glm::vec2 high(corners[0]);
    for (const glm::vec3& corner : corners) {
        low = glm::min(low, glm::vec2(corner));
        high = glm::max(high, glm::vec2(corner));
    }
    return Rect::MinMax(low, high);
}

std::optional<glm::vec2> RectTransform::ScreenPointToLocal(glm::vec2 screenPoint) {
    SyncWithAncestors();
    return ScreenPointOnPlane(transform().worldToLocalMatrix(), screenPoint);
}

std::optional<glm::vec2> ScreenPointOnPlane(const glm::mat4& toLocal, glm::vec2 screenPoint) {
    // A w of 1 applies the matrix's translation to the point; the 0 below keeps it out of the
    // direction.
    const glm::vec3 origin(toLocal * glm::vec4(screenPoint, 0.0f, 1.0f));
    const glm::vec3 direction(toLocal * glm::vec4(0.0f, 0.0f, 1.0f, 0.0f));
    if (std::abs(direction.z) < 1e-6f) {
        return std::nullopt;
    }
    // Solves origin.z + along * direction.z = 0. The result may be negative, so planes on either
    // side of z = 0 are met.
    const float along = -origin.z / direction.z;
    return glm::vec2(origin + direction * along);
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) {
    const auto local = ScreenPointToLocal(screenPoint);
    return local && rect().Contains(*local);
}

RectTransform& RequireRectTransform(GameObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) {
        return *existing;
    }
    return object.AddComponent<RectTransform>();
}

}  // namespace rn
