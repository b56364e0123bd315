/*
 * Lays out canvas trees and keeps the draw order of root canvases. `LayOut` walks down from one
 * canvas, bringing each rectangle up to date before its children use it, and lists the active
 * graphics with their rectangles and world matrices. Scale comes from the root canvas's settings,
 * so nested canvases share it. The enabled canvases and the sorted roots are static, shared by all
 * canvases; changes only mark the order stale, and the next request for it sorts again.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace rn {
namespace {

glm::vec2 ScreenSize() {
    return {static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
}

// Starts at the parent, so the canvas's own object is not searched; null means it is a root.
Canvas* CanvasAbove(const Canvas& canvas) {
    const Transform* parent = canvas.transform().parent();
    return parent ? parent->gameObject().GetComponentInParent<Canvas>() : nullptr;
}

// Scales first, then rotates, then moves, so scale and rotation turn about the pivot.
glm::mat4 LocalMatrix(const Transform& transform) {
    return glm::translate(glm::mat4(1.0f), transform.localPosition()) *
           glm::mat4_cast(transform.localRotation()) * glm::scale(glm::mat4(1.0f), transform.localScale());
}

// One walk does it all, so each object's components are looked up once per pass. It writes into
// the caller's list, so a caller that keeps its list lays out every frame without allocating.
class LayoutPass {
public:
    LayoutPass(float pixelsPerUnit, std::vector<CanvasElement>& elements)
        : elements(elements), pixelsPerUnit_(pixelsPerUnit) {}

    // `isRoot` marks the object the pass started from, which may itself hold a nested canvas.
    void Visit(GameObject& object, const Rect& parentRect, const glm::mat4& parentToWorld, bool isRoot) {
        if (!object.activeInHierarchy()) {
            return;
        }
        if (const Canvas* nested = object.GetComponent<Canvas>(); nested && !isRoot && !nested->enabled()) {
            return;
        }
        // An object without a rect transform gives its children no rectangle, as ParentRect says.
        Rect own;
        if (RectTransform* layout = object.GetComponent<RectTransform>()) {
            if (isRoot) {
                layout->Sync();
                own = layout->rect();
            } else {
                layout->SyncIn(parentRect);
                own = layout->RectIn(parentRect);
            }
        }
        // Must come after the sync above, which may rewrite the local position this matrix reads.
        const glm::mat4 toWorld = parentToWorld * LocalMatrix(object.transform());
        for (const auto& component : object.components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic && !graphic->IsBeingDestroyed() && graphic->isActiveAndEnabled()) {
                // Added before the children are visited, which puts parents under them in the
                // list.
                elements.push_back({graphic, {own, pixelsPerUnit_}, toWorld});
            }
        }
        for (Transform* child : object.transform().children()) {
            Visit(child->gameObject(), own, toWorld, false);
        }
    }

    std::vector<CanvasElement>& elements;

private:
    float pixelsPerUnit_;
};

}  // namespace

float CanvasScaleFactor(glm::vec2 screen, glm::vec2 reference, ScreenMatchMode mode,
                        float matchWidthOrHeight) {
    // A zero size would otherwise divide by zero or reach log2, and `ScreenPlacement` divides by
    // the result.
    if (screen.x <= 0.0f || screen.y <= 0.0f || reference.x <= 0.0f || reference.y <= 0.0f) {
        return 1.0f;
    }
    const glm::vec2 ratio = screen / reference;
    if (mode == ScreenMatchMode::Expand) {
        // The smaller ratio lets both axes fit: 1080x1920 against 1920x1080 gives 0.5625 and about
        // 1.78, so 0.5625.
        return std::min(ratio.x, ratio.y);
    }
    // In log space a screen twice as wide and half as high as the reference scales by one.
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // For 3840x540 against 1920x1080 the ratios are 2 and 0.5, their logs 1 and -1; halfway is 0,
    // and exp2 gives 1.
    return std::exp2(std::lerp(std::log2(ratio.x), std::log2(ratio.y), match));
}

bool Canvas::isRootCanvas() const {
    return CanvasAbove(*this) == nullptr;
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    while (Canvas* above = CanvasAbove(*root)) {
        root = above;
    }
    return *root;
}

float Canvas::scaleFactor() {
    Canvas& root = rootCanvas();
    if (root.renderMode_ == RenderMode::WorldSpace) {
        return 1.0f;
    }
    return CanvasScaleFactor(ScreenSize(), root.referenceResolution_, root.screenMatchMode_,
                             root.matchWidthOrHeight_);
}

std::optional<CanvasPlacement> Canvas::ScreenPlacement() const {
    if (renderMode_ != RenderMode::ScreenSpaceOverlay || !isRootCanvas()) {
        return std::nullopt;
    }
    const glm::vec2 screen = ScreenSize();
    const float scale =
        CanvasScaleFactor(screen, referenceResolution_, screenMatchMode_, matchWidthOrHeight_);
    // At scale 0.5625 a 1080x1920 screen is 1920 by about 3413 reference units.
    return CanvasPlacement{screen / scale, screen * 0.5f, scale};
}

bool Canvas::IsShown() const {
    for (const Canvas* canvas = this; canvas; canvas = CanvasAbove(*canvas)) {
        if (!canvas->isActiveAndEnabled()) {
            return false;
        }
    }
    return true;
}

std::vector<CanvasElement> Canvas::LayOut() {
    std::vector<CanvasElement> elements;
    LayOut(elements);
    return elements;
}

void Canvas::LayOut(std::vector<CanvasElement>& elements) {
    elements.clear();
    if (!IsShown()) {
        return;
    }
    const Transform* parent = transform().parent();
    const RectTransform* own = GetComponent<RectTransform>();
    LayoutPass pass(scaleFactor(), elements);
    pass.Visit(gameObject(), own ? own->ParentRect() : Rect{},
               parent ? parent->localToWorldMatrix() : glm::mat4(1.0f), true);
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    std::vector<Canvas*> roots;
    RootCanvasesInDrawOrder(roots);
    return roots;
}

void Canvas::RootCanvasesInDrawOrder(std::vector<Canvas*>& roots) {
    // Moving an object can make its canvas a root or a nested one without any call here, so the
    // hierarchy's change count is compared too.
    if (rootsStale_ || rootsParentChangeCount_ != Transform::parentChangeCount()) {
        SortRoots();
    }
    // Copied out, so switching canvases on or off does not disturb a caller going through its
    // list.
    roots.assign(roots_.begin(), roots_.end());
}

void Canvas::SortRoots() {
    rootsStale_ = false;
    rootsParentChangeCount_ = Transform::parentChangeCount();
    roots_.clear();
    for (Canvas* canvas : enabled_) {
        if (canvas->isRootCanvas()) {
            roots_.push_back(canvas);
        }
    }
    // The creation index settles ties, since std::sort may reorder equal elements.
    std::sort(roots_.begin(), roots_.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder_ != b->sortingOrder_) {
            return a->sortingOrder_ < b->sortingOrder_;
        }
        return a->creationIndex_ < b->creationIndex_;
    });
}

void Canvas::OnEnable() {
    enabled_.push_back(this);
    rootsStale_ = true;
}

void Canvas::OnDisable() {
    std::erase(enabled_, this);
    rootsStale_ = true;
}

}  // namespace rn
