/*
 * Tracks the voice ids of one main clip and a list of one-shots, and passes starts, stops and
 * setting changes on to the shared AudioSystem. Volume, pitch and loop are kept here, and their
 * setters push them to the tracked voices at once. An ended one-shot stays listed until a later
 * PlayOneShot or Stop removes it.
 */
#include "engine/audio/AudioPlayer.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"

namespace rn {

AudioPlayer::~AudioPlayer() {
    Stop();
}

void AudioPlayer::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplySettings();
}

void AudioPlayer::SetPitch(float pitch) {
    pitch_ = std::clamp(pitch, kMinPitch, kMaxPitch);
    ApplySettings();
}

void AudioPlayer::SetLoop(bool loop) {
    loop_ = loop;
    ApplySettings();
}

void AudioPlayer::Play() {
    AudioSystem& audio = AudioSystem::Get();
    if (mainVoice_ != 0) {
        audio.StopVoice(mainVoice_);
        // Reset before the clip is checked, so playing without a clip leaves no main voice.
        mainVoice_ = 0;
    }
    if (clip_) {
        mainVoice_ = audio.StartVoice(clip_, MainSettings());
    }
}

void AudioPlayer::PlayOneShot(const ClipPtr& clip, float volumeScale) {
    if (!clip) {
        return;
    }
    // Pruning here keeps the list from growing with every shot fired.
    ForgetEndedOneShots();
    const VoiceSettings settings{volume_ * volumeScale, pitch_, false};
    // The scale is kept for later volume changes: at volume 0.5 and scale 0.5 the gain starts at
    // 0.25, and SetVolume(1) raises it to 0.5.
    oneShots_.push_back({AudioSystem::Get().StartVoice(clip, settings), volumeScale});
}

void AudioPlayer::Stop() {
    AudioSystem& audio = AudioSystem::Get();
    if (mainVoice_ != 0) {
        audio.StopVoice(mainVoice_);
        mainVoice_ = 0;
    }
    for (const OneShot& shot : oneShots_) {
        audio.StopVoice(shot.voice);
    }
    oneShots_.clear();
}

bool AudioPlayer::isPlaying() const {
    AudioSystem& audio = AudioSystem::Get();
    return (mainVoice_ != 0 && audio.IsVoicePlaying(mainVoice_)) ||
           std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&audio](const OneShot& shot) { return audio.IsVoicePlaying(shot.voice); });
}

VoiceSettings AudioPlayer::MainSettings() const {
    return {volume_, pitch_, loop_};
}

void AudioPlayer::ForgetEndedOneShots() {
    AudioSystem& audio = AudioSystem::Get();
    std::erase_if(oneShots_, [&audio](const OneShot& shot) { return !audio.IsVoicePlaying(shot.voice); });
}

void AudioPlayer::ApplySettings() {
    AudioSystem& audio = AudioSystem::Get();
    if (mainVoice_ != 0) {
        audio.SetVoiceSettings(mainVoice_, MainSettings());
    }
    for (const OneShot& shot : oneShots_) {
        // Loop stays false here, so SetLoop cannot make a one-shot repeat.
        audio.SetVoiceSettings(shot.voice, {volume_ * shot.volumeScale, pitch_, false});
    }
}

}  // namespace rn
