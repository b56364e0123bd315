/*
 * Colours a price by whether it can be paid, and on a refused purchase shows the reason and shakes
 * the buy button. Refuse sets the time at which LateUpdate hides the words again.
 */
#include "game/menu/PurchaseRefusal.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kShakeSeconds = 0.35f;
// Strength on x alone, so the button shakes sideways.
constexpr glm::vec3 kShakeStrength{16.0f, 0.0f, 0.0f};
constexpr int kShakeVibrato = 24;

}  // namespace

void PurchaseRefusal::ShowPrice(bool affordable) {
    if (rn::Text* shown = price.Get()) {
        shown->SetColor(affordable ? priceColor : shortColor);
    }
}

void PurchaseRefusal::Refuse(const std::string& why) {
    if (rn::Text* shown = words.Get()) {
        shown->SetText(why);
        shown->SetColor(shortColor);
        shown->SetEnabled(true);
        // Unscaled time keeps running when timeScale is 0. Another refusal starts the wait afresh:
        // words shown at 10 would go at 12, but a second try at 11 keeps them until 13.
        wordsUntil_ = rn::Time::unscaledTime + kWordsSeconds;
    }
    if (rn::Button* button = buyButton.Get()) {
        rn::Tweens::ShakePosition(button->transform(), kShakeSeconds, kShakeStrength, kShakeVibrato, 0.0f);
    }
}

void PurchaseRefusal::LateUpdate() {
    if (rn::Text* shown = words.Get(); shown && shown->enabled() && rn::Time::unscaledTime >= wordsUntil_) {
        shown->SetEnabled(false);
    }
}
