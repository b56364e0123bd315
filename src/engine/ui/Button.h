#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace rn {

class Graphic;

// Tints of a button's graphic by state, multiplied into the graphic's own colour.
struct ButtonColors {
    glm::vec4 normal{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 highlighted{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 pressed{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeDuration = 0.1f;  // real seconds, so buttons still react while the game is paused
};

// A clickable element: calls its click handlers when the left button (or a finger) is pressed
// and released over it while it is interactable, and tints its target graphic on hover and
// press. A button that is not interactable still blocks the pointer from what lies below.
class Button : public Component,
               public IPointerEnterHandler,
               public IPointerExitHandler,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    UiEvent<>& onClick() { return onClick_; }

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);

    // The graphic the tints go to; the image (or other graphic) of the button's own object
    // unless set.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    const ButtonColors& colors() const { return colors_; }
    void SetColors(const ButtonColors& colors);

    void OnPointerEnter(const PointerEventData& eventData) override;
    void OnPointerExit(const PointerEventData& eventData) override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;
    void OnPointerClick(const PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    glm::vec4 StateTint() const;
    void Refresh(bool instant);

    UiEvent<> onClick_;
    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    Ref<Graphic> targetGraphic_;
    ButtonColors colors_;
    glm::vec4 fadeFrom_{1.0f};
    glm::vec4 fadeTo_{1.0f};
    float fadeElapsed_ = 0.0f;
};

}  // namespace rn
