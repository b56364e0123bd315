#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace rn {

// Plays to nowhere but keeps time as a device would: each voice moves on by deltaSeconds × pitch
// per Update and ends when it passes the clip's length (unless it loops). It records every start
// so tests can assert what was heard.
class SilentAudioBackend final : public AudioBackend {
public:
    struct PlayedSound {
        std::string clip;
        float gain;
        float pitch;
        bool loop;
    };
    struct SoundingVoice {
        std::string clip;
        VoiceSettings settings;
        float position;  // seconds into the clip
    };

    explicit SilentAudioBackend(std::string reason);

    std::string Describe() const override;

    void StartVoice(VoiceId id, const ClipPtr& clip, const VoiceSettings& settings) override;
    void StopVoice(VoiceId id) override;
    void SetVoiceSettings(VoiceId id, const VoiceSettings& settings) override;
    bool IsVoicePlaying(VoiceId id) const override;

    void SetPaused(bool paused) override { paused_ = paused; }
    void SetMuted(bool muted) override { muted_ = muted; }
    bool muted() const { return muted_; }
    void Update(float deltaSeconds) override;

    // Every voice started so far, in order.
    const std::vector<PlayedSound>& played() const { return played_; }
    void ClearPlayed() { played_.clear(); }
    // The voices still going, oldest first.
    std::vector<SoundingVoice> Sounding() const;

private:
    struct Voice {
        ClipPtr clip;
        VoiceSettings settings;
        float position = 0.0f;
    };

    std::string reason_;
    std::map<VoiceId, Voice> voices_;
    std::vector<PlayedSound> played_;
    bool paused_ = false;
    bool muted_ = false;
};

}  // namespace rn
