#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/EngineSystem.h"

namespace rn {

enum class AudioOutput { Device, Silent };

// The process-wide audio output that every source plays through. Start chooses the backend: the sound
// device, or the silent one when asked (headless runs, muted) or when no device can be opened. Used
// before Start, it starts silent. Voices move on in the engine's unscaled frame time, as a sound card
// would not slow down with the game's time scale; the listener pause holds them all.
class AudioSystem final : public EngineSystem {
public:
    static AudioSystem& Get();

    // Replaces any backend already running (its voices end) and joins the engine's frame loop.
    // Writes one log line naming the backend; `silentReason` says why silence was asked for.
    void Start(AudioOutput output, std::string_view silentReason = {});
    void Shutdown();

    // The backend in use; the silent one when nothing was started.
    AudioBackend& backend();
    // The recording backend when sound is silent, otherwise null (tests assert on it).
    SilentAudioBackend* silentBackend();

    // Starting a voice starts the silent backend if nothing was started; the rest only need a backend
    // when one is running, since without one nothing can be playing.
    VoiceId StartVoice(const ClipPtr& clip, const VoiceSettings& settings);
    void StopVoice(VoiceId id);
    void SetVoiceSettings(VoiceId id, const VoiceSettings& settings);
    bool IsVoicePlaying(VoiceId id) const;

    // The global listener pause: every sound holds where it is, and sounds started meanwhile wait.
    void SetListenerPaused(bool paused);
    bool listenerPaused() const { return listenerPaused_; }

    // Silence without the pause's hold: sounds keep time and end, they are only not heard.
    void SetMuted(bool muted);
    bool muted() const { return muted_; }

    void Update(float deltaSeconds);
    void PostUpdate() override;

private:
    AudioSystem() = default;
    ~AudioSystem() override = default;
    void Use(std::unique_ptr<AudioBackend> backend);

    std::unique_ptr<AudioBackend> backend_;
    VoiceId nextVoice_ = 1;
    bool listenerPaused_ = false;
    bool muted_ = false;
};

}  // namespace rn
