#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiMesh.h"

namespace rn {

class Canvas;
class RectTransform;

// What a graphic needs to know to build its triangles.
struct MeshContext {
    Rect rect;                   // its rectangle, in its own space
    float pixelsPerUnit = 1.0f;  // screen pixels per canvas unit
};

// Something a canvas draws and the pointer can hit: images and texts.
class Graphic : public Component {
public:
    glm::vec4 color() const { return color_; }
    void SetColor(glm::vec4 color) { color_ = color; }
    // Off: pointer events pass through to whatever lies below.
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    // A second colour multiplied in, owned by buttons for their hover and press looks, so the
    // colour the game sets is never overwritten by them.
    glm::vec4 tint() const { return tint_; }
    void SetTint(glm::vec4 tint) { tint_ = tint; }
    glm::vec4 drawnColor() const { return color_ * tint_; }

    RectTransform& rectTransform();
    // The nearest canvas above (or on) this object.
    Canvas* canvas() const;

    // Appends this graphic's triangles in the object's own space (pivot at the origin).
    virtual void BuildMesh(UiMesh& mesh, const MeshContext& context) = 0;
    // The same, looking its rectangle and canvas up.
    void BuildMesh(UiMesh& mesh);
    MeshContext CurrentContext();

protected:
    void Awake() override;

private:
    glm::vec4 color_{1.0f};
    glm::vec4 tint_{1.0f};
    bool raycastTarget_ = true;
};

}  // namespace rn
