/*
 * Spins from the start; when something carrying an Ipusher enters, it rises, then the gem model
 * grows, and at last Collect pays out and destroys the object. Each step starts in the completion
 * callback of the one before, so the reward waits for the animation.
 */
#include "game/enemies/TreasureObject.h"

#include "engine/core/Tweens.h"
#include "engine/physics/Collider.h"
#include "game/frame/EventSender.h"
#include "game/frame/Ipusher.h"

void TreasureObject::Start() {
    rn::Tweens::Rotate(transform(), vector, kSpinSeconds, rn::RotateMode::Beyond360)
        .SetEase(rn::Ease::Linear)
        .SetLoops(-1, rn::LoopType::Restart);
}

void TreasureObject::OnTriggerEnter(rn::Collider& other) {
    if (!other.gameObject().GetComponent<Ipusher>()) {
        return;
    }
    rn::Tweens::Move(transform(), rn::Axis::Y, kRiseHeight, kRiseSeconds)
        .SetEase(rn::Ease::InBack)
        .OnComplete([this] {
            rn::GameObject* gem = treasure.Get();
            // Without a gem model there is nothing to grow, so the reward follows the rise
            // directly.
            if (!gem) {
                Collect();
                return;
            }
            rn::Tweens::Scale(gem->transform(), kGrowScale, kGrowSeconds)
                .SetEase(rn::Ease::InBack)
                .OnComplete([this] { Collect(); });
        });
}

void TreasureObject::Collect() {
    EventSender::extraCrystal.Raise(kGems);
    EventSender::receiveUISound.Raise(SoundTipe::GemSound);
    // Ends the tweens before the object is destroyed, so that the spin is not left turning a
    // transform that is gone.
    rn::Tweens::Kill(gameObject());
    if (rn::GameObject* gem = treasure.Get()) {
        rn::Tweens::Kill(*gem);
        if (burstTemplate) {
            rn::Instantiate(burstTemplate, gem->transform().position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
    }
    rn::Destroy(&gameObject());
}
