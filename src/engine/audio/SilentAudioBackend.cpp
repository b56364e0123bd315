/*
 * Simulates playback with a map of voices and no device. StartVoice logs the sound and stores the
 * voice, Update moves positions on and erases finished voices, and IsVoicePlaying simply asks
 * whether the id is still in the map. Pausing freezes the positions.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <cmath>

namespace rn {

SilentAudioBackend::SilentAudioBackend(std::string reason) : reason_(std::move(reason)) {}

std::string SilentAudioBackend::Describe() const {
    return "silent backend (" + reason_ + ")";
}

void SilentAudioBackend::StartVoice(VoiceId id, const ClipPtr& clip, const VoiceSettings& settings) {
    // Logged before the empty check, so a clip without samples still counts as played.
    played_.push_back({clip->name(), settings.gain, settings.pitch, settings.loop});
    if (clip->samples().empty()) {
        return;  // nothing to hear, so it is over at once
    }
    // Reusing an id replaces its voice and starts again from position 0.
    voices_[id] = Voice{clip, settings};
}

void SilentAudioBackend::StopVoice(VoiceId id) {
    voices_.erase(id);
}

void SilentAudioBackend::SetVoiceSettings(VoiceId id, const VoiceSettings& settings) {
    if (auto voice = voices_.find(id); voice != voices_.end()) {
        // The position is kept, so a new pitch applies only from here on.
        voice->second.settings = settings;
    }
}

bool SilentAudioBackend::IsVoicePlaying(VoiceId id) const {
    return voices_.contains(id);
}

void SilentAudioBackend::Update(float deltaSeconds) {
    if (paused_ || deltaSeconds <= 0.0f) {
        return;
    }
    for (auto entry = voices_.begin(); entry != voices_.end();) {
        Voice& voice = entry->second;
        const float length = voice.clip->length();
        voice.position += deltaSeconds * voice.settings.pitch;
        if (voice.position >= length && !voice.settings.loop) {
            // erase returns the next entry, hence no increment on this path.
            entry = voices_.erase(entry);
            continue;
        }
        // Carries the surplus into the next round: a looping 2-second clip at 2.1 goes on from
        // 0.1.
        voice.position = std::fmod(voice.position, length);
        ++entry;
    }
}

std::vector<SilentAudioBackend::SoundingVoice> SilentAudioBackend::Sounding() const {
    std::vector<SoundingVoice> sounding;
    for (const auto& [id, voice] : voices_) {
        sounding.push_back({voice.clip->name(), voice.settings, voice.position});
    }
    return sounding;
}

}  // namespace rn
