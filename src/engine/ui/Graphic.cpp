/*
 * Gives a graphic its rect transform on waking, and looks up the rectangle and canvas scale that a
 * mesh build works from; with no canvas above, the scale is 1.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace rn {

void Graphic::Awake() {
    RequireRectTransform(gameObject());
}

RectTransform& Graphic::rectTransform() {
    return RequireRectTransform(gameObject());
}

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

MeshContext Graphic::CurrentContext() {
    Canvas* owner = canvas();
    return {rectTransform().rect(), owner ? owner->scaleFactor() : 1.0f};
}

void Graphic::BuildMesh(UiMesh& mesh) {
    BuildMesh(mesh, CurrentContext());
}

}  // namespace rn
