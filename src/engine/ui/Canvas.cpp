#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace rn {
namespace {

Canvas* CanvasAbove(const Canvas& canvas) {
    const Transform* parent = canvas.transform().parent();
    return parent ? parent->gameObject().GetComponentInParent<Canvas>() : nullptr;
}

void CollectGraphics(GameObject& object, std::vector<Graphic*>& out) {
    if (!object.activeInHierarchy()) {
        return;
    }
    if (const Canvas* nested = object.GetComponent<Canvas>(); nested && !nested->enabled()) {
        return;
    }
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->isActiveAndEnabled()) {
            out.push_back(graphic);
        }
    }
    for (Transform* child : object.transform().children()) {
        CollectGraphics(child->gameObject(), out);
    }
}

}  // namespace

float CanvasScaleFactor(glm::vec2 screen, glm::vec2 reference, ScreenMatchMode mode,
                        float matchWidthOrHeight) {
    if (screen.x <= 0.0f || screen.y <= 0.0f || reference.x <= 0.0f || reference.y <= 0.0f) {
        return 1.0f;
    }
    const glm::vec2 ratio = screen / reference;
    if (mode == ScreenMatchMode::Expand) {
        return std::min(ratio.x, ratio.y);
    }
    // In log space a screen twice as wide and half as high as the reference scales by one.
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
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
    return CanvasScaleFactor(screenSize_, root.referenceResolution_, root.screenMatchMode_,
                             root.matchWidthOrHeight_);
}

std::optional<CanvasPlacement> Canvas::ScreenPlacement() const {
    if (renderMode_ != RenderMode::ScreenSpaceOverlay || !isRootCanvas()) {
        return std::nullopt;
    }
    const float scale =
        CanvasScaleFactor(screenSize_, referenceResolution_, screenMatchMode_, matchWidthOrHeight_);
    return CanvasPlacement{screenSize_ / scale, screenSize_ * 0.5f, scale};
}

bool Canvas::IsShown() const {
    for (const Canvas* canvas = this; canvas; canvas = CanvasAbove(*canvas)) {
        if (!canvas->isActiveAndEnabled()) {
            return false;
        }
    }
    return true;
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() {
    std::vector<Graphic*> graphics;
    if (IsShown()) {
        CollectGraphics(gameObject(), graphics);
    }
    return graphics;
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : enabled_) {
        if (canvas->isRootCanvas()) {
            roots.push_back(canvas);
        }
    }
    std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder_ != b->sortingOrder_) {
            return a->sortingOrder_ < b->sortingOrder_;
        }
        return a->creationIndex_ < b->creationIndex_;
    });
    return roots;
}

void Canvas::OnEnable() {
    enabled_.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(enabled_, this);
}

}  // namespace rn
