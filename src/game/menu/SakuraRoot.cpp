/*
 * Starts an endless eased swing about z and kills the object's tweens when the component is
 * disabled.
 */
#include "game/menu/SakuraRoot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tweens.h"

void SakuraRoot::Start() {
    rn::Tweens::Rotate(transform(), {0.0f, 0.0f, swingAngle}, swingDuration)
        .SetEase(rn::Ease::InOutSine)
        .SetLoops(-1, rn::LoopType::Yoyo);
}

void SakuraRoot::OnDisable() {
    rn::Tweens::Kill(gameObject());
}
