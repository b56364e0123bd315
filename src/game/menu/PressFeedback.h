#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Tween.h"
#include "engine/ui/PointerEvents.h"

// A plate that gives under the finger: pressed, it sinks to a little smaller, and springs back when
// let go or left. It runs on real time, so the pause screen's buttons answer too, and it scales from
// whatever size the button has then, so it goes along with a button that also grows on hover.
class PressFeedback : public rn::Component,
                      public rn::IPointerDownHandler,
                      public rn::IPointerUpHandler,
                      public rn::IPointerExitHandler {
public:
    static constexpr float kPressedScale = 0.92f;
    static constexpr float kSinkSeconds = 0.05f;
    static constexpr float kSpringSeconds = 0.12f;

    void OnPointerDown(const rn::PointerEventData& eventData) override;
    void OnPointerUp(const rn::PointerEventData& eventData) override;
    void OnPointerExit(const rn::PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void Release();  // springs back
    void Restore();  // back at once

    bool pressed_ = false;
    glm::vec3 restingScale_{1.0f};
    rn::Tween tween_;
};
