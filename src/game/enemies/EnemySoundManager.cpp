/*
 * Plays a guard's cry and electric buzz through one audio source. Both go through RetuneThen,
 * which slides the pitch to a random value from 0.8 to 0.9 and starts the sound when the slide
 * ends, so the slide's 0.25 to 0.5 seconds are also the delay. retune_ holds the sound still on
 * its way.
 */
#include "game/enemies/EnemySoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Tweens.h"
#include "game/content/SoundsContainer.h"

namespace {

constexpr float kVoiceVolume = 0.2f;
constexpr float kMinPitch = 0.8f;
constexpr float kMaxPitch = 0.9f;
constexpr float kMinDelay = 0.25f;
constexpr float kMaxDelay = 0.5f;

}  // namespace

void EnemySoundManager::EnemyAhSound() {
    rn::AudioSource& voice = *voiseAudio;
    voice.SetLoop(false);
    voice.SetVolume(kVoiceVolume);
    // A cry still on its way counts as the voice playing.
    if (voice.isPlaying() || retune_.IsActive()) {
        return;
    }
    RetuneThen([this] { voiseAudio->PlayOneShot(sounds->enemyAlarmed); });
}

void EnemySoundManager::EnemyElectrocuted(bool flag) {
    rn::AudioSource& voice = *voiseAudio;
    if (!flag) {
        // A buzz still being tuned must not start after the guard has gone quiet.
        retune_.Kill();
        voice.Stop();
        return;
    }
    voice.SetLoop(true);
    voice.SetVolume(kVoiceVolume);
    voice.SetClip(sounds->enemyElectrocuted);
    RetuneThen([this] { voiseAudio->Play(); });
}

void EnemySoundManager::RetuneThen(std::function<void()> then) {
    // There is one pending sound at most: a shock that begins while a cry is being tuned replaces
    // the cry with the buzz.
    retune_.Kill();
    const float pitch = rn::Random::Range(kMinPitch, kMaxPitch);
    const float duration = rn::Random::Range(kMinDelay, kMaxDelay);
    retune_ = rn::Tweens::To([this] { return voiseAudio->pitch(); },
                             [this](float value) { voiseAudio->SetPitch(value); }, pitch, duration)
                  .SetTarget(*this)
                  .OnComplete(std::move(then));
}
