#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"

namespace rn {

// One clip being played by a backend. Ids are never reused within a run, so a stale id simply
// reads as "not playing".
using VoiceId = std::uint64_t;

struct VoiceSettings {
    float gain = 1.0f;
    float pitch = 1.0f;  // playback speed: a clip lasts length / pitch
    bool loop = false;
};

// Where voices are played: a sound device, or nowhere (silent). Voices that end by themselves are
// forgotten by the next Update; the listener pause holds every voice, including ones started during it.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual std::string Describe() const = 0;

    virtual void StartVoice(VoiceId id, const ClipPtr& clip, const VoiceSettings& settings) = 0;
    virtual void StopVoice(VoiceId id) = 0;
    virtual void SetVoiceSettings(VoiceId id, const VoiceSettings& settings) = 0;
    // True while the voice has not ended, paused by the listener or not.
    virtual bool IsVoicePlaying(VoiceId id) const = 0;

    virtual void SetPaused(bool paused) = 0;
    // Silences the output without holding anything: sounds go on and end as they would.
    virtual void SetMuted(bool muted) = 0;
    virtual void Update(float deltaSeconds) = 0;
};

}  // namespace rn
