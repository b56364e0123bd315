/*
 * Lets play requests through to the player only while the component is active and enabled.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace rn {

void AudioSource::Play() {
    if (CanPlay()) {
        player_.Play();
    }
}

void AudioSource::PlayOneShot(const ClipPtr& clip, float volumeScale) {
    if (CanPlay()) {
        player_.PlayOneShot(clip, volumeScale);
    }
}

// A refused request is dropped, not kept for when the source is enabled again.
bool AudioSource::CanPlay() const {
    if (isActiveAndEnabled()) {
        return true;
    }
    LogWarning("audio: cannot play a disabled audio source on \"" + gameObject().name() + "\"");
    return false;
}

}  // namespace rn
