/*
 * Owns the one audio backend and numbers the voices played on it. Start picks the device or the
 * silent backend and registers with the engine, and PostUpdate then moves the backend on by
 * unscaled time. Pause and mute are stored here as well as passed on, so they can be set while no
 * backend exists and carry over when one is replaced.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/OpenALAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace rn {

AudioSystem& AudioSystem::Get() {
    static AudioSystem system;
    return system;
}

void AudioSystem::Start(AudioOutput output, std::string_view silentReason) {
    backend_.reset();  // let go of the device before opening it again
    if (output == AudioOutput::Silent) {
        Use(std::make_unique<SilentAudioBackend>(silentReason.empty() ? "asked for"
                                                                      : std::string(silentReason)));
    } else {
        std::string error;
        if (auto device = OpenALAudioBackend::Open(error)) {
            Use(std::move(device));
        } else {
            // A device that cannot be opened is not fatal: its error becomes the silent backend's
            // reason.
            Use(std::make_unique<SilentAudioBackend>(error));
        }
    }
    Log("audio: " + backend_->Describe());
    Engine::Get().AddSystem(*this);
}

void AudioSystem::Shutdown() {
    Engine::Get().RemoveSystem(*this);
    backend_.reset();
}

AudioBackend& AudioSystem::backend() {
    // A full Start, so this first use also logs the backend and registers with the engine.
    if (!backend_) {
        Start(AudioOutput::Silent, "audio not started");
    }
    return *backend_;
}

SilentAudioBackend* AudioSystem::silentBackend() {
    // Going through backend() means that merely asking starts the silent backend when none is
    // running.
    return dynamic_cast<SilentAudioBackend*>(&backend());
}

VoiceId AudioSystem::StartVoice(const ClipPtr& clip, const VoiceSettings& settings) {
    // Ids count up from 1, which leaves 0 free to mean no voice. The id is returned even if the
    // backend could not play the clip.
    const VoiceId id = nextVoice_++;
    backend().StartVoice(id, clip, settings);
    return id;
}

void AudioSystem::StopVoice(VoiceId id) {
    if (backend_) {
        backend_->StopVoice(id);
    }
}

void AudioSystem::SetVoiceSettings(VoiceId id, const VoiceSettings& settings) {
    if (backend_) {
        backend_->SetVoiceSettings(id, settings);
    }
}

bool AudioSystem::IsVoicePlaying(VoiceId id) const {
    return backend_ && backend_->IsVoicePlaying(id);
}

void AudioSystem::SetListenerPaused(bool paused) {
    listenerPaused_ = paused;
    if (backend_) {
        backend_->SetPaused(paused);
    }
}

void AudioSystem::SetMuted(bool muted) {
    muted_ = muted;
    if (backend_) {
        backend_->SetMuted(muted);
    }
}

void AudioSystem::Update(float deltaSeconds) {
    if (backend_) {
        backend_->Update(deltaSeconds);
    }
}

void AudioSystem::PostUpdate() {
    Update(Time::unscaledDeltaTime);
}

void AudioSystem::Use(std::unique_ptr<AudioBackend> backend) {
    backend_ = std::move(backend);
    // A new backend has not seen earlier pause or mute calls, so both are applied before any voice
    // starts on it.
    backend_->SetPaused(listenerPaused_);
    backend_->SetMuted(muted_);
}

}  // namespace rn
