#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/ui/PointerEvents.h"
#include "game/menu/Colors.h"

namespace rn {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace rn

// How a menu button answers the pointer: it lifts, grows, shakes now and then to be noticed, or
// turns a shine behind it; `Up` buttons also change colour, keeping the selected tab's colour.
class ButtonAnimation : public rn::Component,
                        public rn::IPointerEnterHandler,
                        public rn::IPointerExitHandler {
public:
    enum class Animation { Up, Scale, ShakeScale, Rotation };

    // Set with the scene.
    Colors color;
    rn::Ref<rn::Image> shineImage;
    Animation anim = Animation::Up;
    rn::Ref<rn::Text> nameBut;              // shown while the pointer is over the button
    glm::vec3 vector{0.0f, 0.0f, -360.0f};  // where the shine turns to in one loop, degrees per axis

    // Taken from the button's own object when it is created.
    rn::Ref<rn::Button> button;
    rn::Ref<rn::Image> buttonImage;
    rn::Ref<rn::RectTransform> rectTransform;
    glm::vec2 startPos{0.0f};

    // The button is the selected tab.
    bool active = false;

    void ButtonColor(bool selected);
    void RotationAnimation(bool flag);

    void OnPointerEnter(const rn::PointerEventData& eventData) override;
    void OnPointerExit(const rn::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void React(bool selected);
    bool Interactable() const;
    void ShowName(bool shown);
    glm::vec2 RestingPosition();
    void SetRestingHeight(float y);
    rn::Sequence ShakeLoop();

    rn::Tween reaction_;
    rn::Tween shine_;
};
