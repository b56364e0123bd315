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

}  // namespace rn
