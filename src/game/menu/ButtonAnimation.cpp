/*
 * Turns pointer events into a sound, the button's name, a movement and a colour, with the movement
 * chosen by `anim`. Awake finds the button's components and its resting place, from which the lift
 * is measured. The shaking loop starts by itself, while the shine is switched from outside through
 * RotationAnimation. The hover movement and the shine each keep their own tween, so that a new one
 * can replace the old.
 */
#include "game/menu/ButtonAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/EventSender.h"

namespace {

constexpr float kReactionSeconds = 0.1f;
constexpr float kLift = 50.0f;
constexpr float kGrownScale = 1.1f;
constexpr float kShakePause = 5.0f;
constexpr float kShakeSeconds = 1.0f;
constexpr float kShineTurnSeconds = 3.0f;

}  // namespace

void ButtonAnimation::Awake() {
    rectTransform = GetComponent<rn::RectTransform>();
    buttonImage = GetComponent<rn::Image>();
    button = GetComponent<rn::Button>();
    // Read after rectTransform is set, because RestingPosition uses the anchored position only
    // when it has one.
    startPos = RestingPosition();
    ShowName(false);
}

void ButtonAnimation::Start() {
    if (anim == Animation::ShakeScale) {
        StartSequence(ShakeLoop());
    }
}

rn::Sequence ButtonAnimation::ShakeLoop() {
    // Checked before each shake, so the loop ends the first time the button is missing or not
    // interactable. Start is the only place that begins it.
    while (Interactable()) {
        rn::Tweens::ShakePosition(transform(), kShakeSeconds, {5.0f, 0.0f, 0.0f}, 10, 0.0f, true);
        // Counted from the start of the shake, which takes 1 of these 5 seconds and leaves 4 at
        // rest.
        co_await rn::Wait(kShakePause);
    }
}

void ButtonAnimation::OnPointerEnter(const rn::PointerEventData&) {
    EventSender::receiveUISound.Raise(SoundTipe::BellSound);
    if (Interactable()) {
        ShowName(true);
    }
    // Movement and colour answer the pointer even on a button that can't be pressed; only the name
    // depends on that.
    React(true);
    ButtonColor(true);
}

void ButtonAnimation::OnPointerExit(const rn::PointerEventData&) {
    if (Interactable()) {
        ShowName(false);
    }
    React(false);
    ButtonColor(false);
}

void ButtonAnimation::React(bool selected) {
    switch (anim) {
        case Animation::Up: {
            // A quick enter and exit would otherwise leave two tweens pulling the height to
            // different targets.
            reaction_.Kill();
            // Measured from startPos and not from the present height, so repeated lifts don't add
            // up: a button resting at 20 rises to 70 and returns to 20.
            const float target = selected ? startPos.y + kLift : startPos.y;
            reaction_ = rn::Tweens::To([this] { return RestingPosition().y; },
                                       [this](float y) { SetRestingHeight(y); }, target, kReactionSeconds)
                            .SetTarget(*this);
            break;
        }
        case Animation::Scale:
        case Animation::ShakeScale:
            reaction_.Kill();
            reaction_ = rn::Tweens::Scale(transform(), selected ? kGrownScale : 1.0f, kReactionSeconds);
            break;
        case Animation::Rotation:
            break;
    }
}

void ButtonAnimation::ButtonColor(bool selected) {
    if (anim != Animation::Up || !buttonImage) {
        return;
    }
    // The selected tab keeps its colour whatever the pointer does.
    buttonImage->SetColor(active ? color.activeColor : selected ? color.enterColor : color.exitColor);
}

void ButtonAnimation::RotationAnimation(bool flag) {
    rn::Image* shine = shineImage.Get();
    if (!shine || anim != Animation::Rotation) {
        return;
    }
    // Stopped for both values of the flag, so switching on twice leaves a single turn running.
    shine_.Kill();
    if (!flag) {
        shine->SetEnabled(false);
        return;
    }
    if (!shine->GetComponent<rn::RectTransform>()) {
        return;
    }
    shine->SetEnabled(true);
    // Runs until killed. With the default vector each loop is a full turn at constant speed and
    // ends where it began, so the restart doesn't show.
    shine_ = rn::Tweens::Rotate(shine->transform(), vector, kShineTurnSeconds, rn::RotateMode::Beyond360)
                 .SetEase(rn::Ease::Linear)
                 .SetLoops(-1, rn::LoopType::Restart);
}

bool ButtonAnimation::Interactable() const {
    return button && button->interactable();
}

void ButtonAnimation::ShowName(bool shown) {
    if (rn::Text* name = nameBut.Get()) {
        name->SetEnabled(shown);
    }
}

// Buttons rest where their layout puts them, so lifting works on the anchored position: a window
// that changes size then moves the resting place and the lift with it.
glm::vec2 ButtonAnimation::RestingPosition() {
    if (rn::RectTransform* rect = rectTransform.Get()) {
        return rect->anchoredPosition();
    }
    return transform().localPosition();
}

void ButtonAnimation::SetRestingHeight(float y) {
    if (rn::RectTransform* rect = rectTransform.Get()) {
        // Keeps the present x, so the tween moves only the height.
        rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
        return;
    }
    glm::vec3 local = transform().localPosition();
    local.y = y;
    transform().SetLocalPosition(local);
}
