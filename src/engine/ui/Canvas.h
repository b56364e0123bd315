#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

namespace rn {

// A drawn graphic with its layout as of the canvas's last pass.
struct CanvasElement {
    Graphic* graphic;
    MeshContext context;
    glm::mat4 toWorld;  // from the graphic's own space to the world (pixels for screen canvases)
};

enum class RenderMode {
    ScreenSpaceOverlay,  // drawn over the 3D scene, laid out in reference pixels
    WorldSpace,          // a rectangle in the 3D scene, in world units (alert meters over heads)
};

enum class ScreenMatchMode {
    // Blends between matching the width (0) and the height (1), in log space.
    MatchWidthOrHeight,
    // The whole reference area stays visible: a phone held upright gets the width matched,
    // a wide desktop window the height.
    Expand,
};

// The uniform scale that maps the reference resolution onto the screen.
float CanvasScaleFactor(glm::vec2 screen, glm::vec2 reference, ScreenMatchMode mode,
                        float matchWidthOrHeight);

// Where a root screen-space canvas sits on the Screen: its size in reference units, centre in
// pixels, scale.
struct CanvasPlacement {
    glm::vec2 size;
    glm::vec2 center;
    float scale;
};

// The root of a tree of UI objects. A canvas below another canvas is a nested one: it lays out
// as an ordinary child but can be switched off on its own (menu tabs, pop-ups). Switching a
// canvas off hides its tree and stops it from receiving pointer events; the objects stay active.
class Canvas : public Component {
public:
    // Any canvas made or gone may change which canvases are roots.
    Canvas() { rootsStale_ = true; }
    ~Canvas() override { rootsStale_ = true; }

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    // Root canvases are drawn by ascending order, the one made later on top on a tie.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) {
        sortingOrder_ = order;
        rootsStale_ = true;
    }

    glm::vec2 referenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(glm::vec2 resolution) { referenceResolution_ = resolution; }
    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode) { screenMatchMode_ = mode; }
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float match) { matchWidthOrHeight_ = match; }

    bool isRootCanvas() const;
    Canvas& rootCanvas();
    // Reference units to pixels; 1 for world-space canvases.
    float scaleFactor();
    // Only for root screen-space canvases.
    std::optional<CanvasPlacement> ScreenPlacement() const;
    // This canvas and every canvas above it enabled, on an active object.
    bool IsShown() const;

    // Brings the layout of this canvas's tree up to date, top down, and lists the graphics that
    // are drawn, bottom first: hierarchy order, parents under children, later siblings on top;
    // nested canvases that are off are left out. Empty while the canvas is not shown.
    std::vector<CanvasElement> LayOut();
    // The same into `elements` (emptied first): a list kept from frame to frame keeps its room.
    void LayOut(std::vector<CanvasElement>& elements);
    // Shown root canvases, bottom first. The list is kept between calls and made again only
    // when canvases come, go, are re-sorted or the hierarchy changes shape.
    static std::vector<Canvas*> RootCanvasesInDrawOrder();
    static void RootCanvasesInDrawOrder(std::vector<Canvas*>& roots);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void SortRoots();

    static inline std::vector<Canvas*> enabled_;
    static inline std::vector<Canvas*> roots_;
    static inline bool rootsStale_ = true;
    static inline std::uint64_t rootsParentChangeCount_ = 0;
    static inline std::uint64_t created_ = 0;

    std::uint64_t creationIndex_ = created_++;  // breaks sorting-order ties

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    glm::vec2 referenceResolution_{1920.0f, 1080.0f};
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::Expand;
    float matchWidthOrHeight_ = 0.5f;
};

}  // namespace rn
