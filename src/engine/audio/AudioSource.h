#pragma once

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Component.h"

namespace rn {

// A sound emitter on a game object. It plays only while enabled on an active object: disabling it
// or deactivating the object stops what it plays, and a request to play meanwhile is refused with a warning.
class AudioSource final : public Component {
public:
    const ClipPtr& clip() const { return player_.clip(); }
    void SetClip(ClipPtr clip) { player_.SetClip(std::move(clip)); }
    float volume() const { return player_.volume(); }
    void SetVolume(float volume) { player_.SetVolume(volume); }
    float pitch() const { return player_.pitch(); }
    void SetPitch(float pitch) { player_.SetPitch(pitch); }
    bool loop() const { return player_.loop(); }
    void SetLoop(bool loop) { player_.SetLoop(loop); }

    void Play();
    void PlayOneShot(const ClipPtr& clip, float volumeScale = 1.0f);
    void Stop() { player_.Stop(); }
    bool isPlaying() const { return player_.isPlaying(); }

protected:
    void OnDisable() override { player_.Stop(); }

private:
    bool CanPlay() const;

    AudioPlayer player_;
};

}  // namespace rn
