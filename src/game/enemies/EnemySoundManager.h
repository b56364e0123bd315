#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Tween.h"

namespace rn {
class AudioSource;
}
struct SoundsContainer;

// The guard's voice: a late, slightly lowered alarmed cry, and the buzz of an electric shock.
class EnemySoundManager : public rn::Component {
public:
    rn::Ref<rn::AudioSource> voiseAudio;
    const SoundsContainer* sounds = nullptr;

    // Silent while the voice is busy, so alarms close together do not stack cries.
    void EnemyAhSound();
    // true starts the looping buzz (after the same short retune as the cry); false silences the voice.
    void EnemyElectrocuted(bool flag);

private:
    // Bends the voice's pitch a little lower over a short random time, then calls `then`.
    void RetuneThen(std::function<void()> then);

    rn::Tween retune_;
};
