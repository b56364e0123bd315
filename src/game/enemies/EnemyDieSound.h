#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ease.h"
#include "engine/core/Object.h"

namespace rn {
class AudioSource;
class GameObject;
}  // namespace rn
struct SoundsContainer;

// The spirit of a defeated guard: it stretches, rises and fades away over two seconds with the
// death sound, then removes itself.
class EnemyDieSound : public rn::Component {
public:
    rn::Ref<rn::AudioSource> sfxAudio;
    rn::Ref<rn::GameObject> soulTransform;  // rises; carries a sprite renderer
    const SoundsContainer* sounds = nullptr;
    rn::Ease easeType = rn::Ease::InOutSine;

protected:
    void Start() override;
};
