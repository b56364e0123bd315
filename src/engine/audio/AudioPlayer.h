#pragma once

#include <vector>

#include "engine/audio/AudioBackend.h"

namespace rn {

// What an audio source does, apart from being a component: one main clip (Play, optionally looping)
// plus any number of one-shots over it. Volume and pitch belong to the player, so changing them
// changes everything it is playing, one-shots included.
class AudioPlayer {
public:
    static constexpr float kMinPitch = 0.01f;
    static constexpr float kMaxPitch = 8.0f;

    AudioPlayer() = default;
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    const ClipPtr& clip() const { return clip_; }
    // Takes effect at the next Play; what is playing goes on.
    void SetClip(ClipPtr clip) { clip_ = std::move(clip); }

    float volume() const { return volume_; }
    void SetVolume(float volume);  // kept within [0, 1]
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);  // kept within [kMinPitch, kMaxPitch]
    bool loop() const { return loop_; }
    void SetLoop(bool loop);  // applies to the main clip, also while it plays

    // Starts the clip from the beginning, ending the main clip if it was playing; one-shots go on.
    void Play();
    // Plays `clip` once over whatever is playing, at volume × volumeScale.
    void PlayOneShot(const ClipPtr& clip, float volumeScale = 1.0f);
    // Ends the main clip and every one-shot.
    void Stop();
    // True while the main clip or any one-shot is still sounding (a listener pause does not end them).
    bool isPlaying() const;

private:
    VoiceSettings MainSettings() const;
    void ForgetEndedOneShots();
    void ApplySettings();

    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };

    ClipPtr clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    VoiceId mainVoice_ = 0;  // 0: none
    std::vector<OneShot> oneShots_;
};

}  // namespace rn
