#include "game/audio/SoundManager.h"

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/storage/SettingsStore.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"
#include "game/frame/SingleInstance.h"

namespace {

constexpr int kAlarmSoundings = 5;
constexpr float kAlarmPitch = 0.6f;
constexpr float kAlarmVolume = 0.05f;
constexpr float kStepPitch = 2.2f;
constexpr float kStepVolume = 0.1f;

// Plays a clip once over whatever the source plays. Pitch and volume belong to the source, so they
// are set first, even when an idle-only sound then finds the source busy and plays nothing.
void PlayOnce(rn::AudioSource* source, float pitch, float volume, const rn::ClipPtr& clip, bool idleOnly) {
    if (!source) {
        return;
    }
    source->SetPitch(pitch);
    source->SetVolume(volume);
    if (idleOnly && source->isPlaying()) {
        return;
    }
    source->PlayOneShot(clip);
}

struct OneShot {
    SoundTipe soundTipe;
    rn::Ref<rn::AudioSource> SoundManager::*source;
    float pitch;
    float volume;
    rn::ClipPtr SoundsContainer::*clip;
    bool idleOnly;
};

using S = SoundManager;
using C = SoundsContainer;
using T = SoundTipe;

constexpr bool kIdleOnly = true;
constexpr bool kEvenIfBusy = false;

constexpr OneShot kOneShots[] = {
    {T::ButtonSound, &S::uiSFX, 1.0f, 0.3f, &C::buttonSound, kEvenIfBusy},
    {T::BellSound, &S::uiSFX, 1.0f, 0.1f, &C::bellSound, kEvenIfBusy},
    {T::ScrollSound, &S::uiSFX, 1.0f, 0.05f, &C::scrollSound, kEvenIfBusy},
    {T::ErrorSound, &S::uiSFX, 1.0f, 0.3f, &C::errorSound, kEvenIfBusy},
    {T::NoiseSound, &S::gameSFX, 1.2f, 0.1f, &C::noiseSound, kIdleOnly},
    {T::CarAlarm, &S::gameSFX, 1.0f, 0.05f, &C::carAlarmSound, kIdleOnly},
    {T::SwordSound, &S::playerSFX, 1.0f, 0.5f, &C::swordSound, kEvenIfBusy},
    {T::KunaiSound, &S::playerSFX, 1.0f, 0.5f, &C::kunaiSound, kEvenIfBusy},
    {T::Telephone, &S::gameSFX, 1.0f, 0.1f, &C::telephoneSound, kIdleOnly},
    {T::SmokeBombSound, &S::playerSFX, 1.0f, 0.25f, &C::smokeSound, kEvenIfBusy},
    {T::Coins, &S::uiSFX, 1.2f, 1.0f, &C::coinsSound, kEvenIfBusy},
    {T::BarrelHit, &S::uiSFX, 1.2f, 0.5f, &C::barrelHitSound, kIdleOnly},
    {T::TrapSound, &S::gameSFX, 1.0f, 0.5f, &C::trapSound, kIdleOnly},
    {T::PlayerEndAttack, &S::playerSFX, 1.0f, 0.3f, &C::playerEndAttack, kEvenIfBusy},
    {T::PlayerFail, &S::playerSFX, 1.0f, 0.3f, &C::playerFail, kEvenIfBusy},
    {T::GemSound, &S::uiSFX, 1.2f, 1.0f, &C::gemSound, kEvenIfBusy},
    {T::ExplSound, &S::playerSFX, 1.0f, 0.8f, &C::explSound, kEvenIfBusy},
};

struct Background {
    SoundTipe soundTipe;
    rn::ClipPtr SoundsContainer::*clip;
};

constexpr Background kBackgrounds[] = {
    {T::Menu, &C::menuSound},
    {T::Sea, &C::seaSound},
    {T::Nature, &C::natureSound},
    {T::Night, &C::nightSound},
};

}  // namespace

void SoundManager::Awake() {
    // Loading a scene that holds a dispatcher resumes what a pause stopped.
    rn::AudioSystem::Get().SetListenerPaused(false);
    if (ClaimSingleInstance(*this, instance)) {
        rn::AudioSystem::Get().SetMuted(IsMuted());
    }
}

void SoundManager::OnEnable() {
    // A copy that is on its way out handles nothing, even for the rest of this frame.
    if (!IsTheInstance()) {
        return;
    }
    subscriptions_.Connect(EventSender::receiveUISound, this, &SoundManager::UISound);
    subscriptions_.Connect(EventSender::receiveStepSound, this, &SoundManager::StepSound);
    subscriptions_.Connect(EventSender::soundMute, this, &SoundManager::SoundCOntroller);
}

void SoundManager::OnDisable() {
    subscriptions_.DisconnectAll();
}

void SoundManager::UISound(SoundTipe soundTipe) {
    for (const OneShot& shot : kOneShots) {
        if (shot.soundTipe == soundTipe) {
            PlayOnce((this->*shot.source).Get(), shot.pitch, shot.volume, sounds->*shot.clip, shot.idleOnly);
            return;
        }
    }
    for (const Background& background : kBackgrounds) {
        if (background.soundTipe == soundTipe) {
            PlayBackground(sounds->*background.clip);
            return;
        }
    }
    if (soundTipe == SoundTipe::WinSound || soundTipe == SoundTipe::PlayerWin) {
        PlayWin();
    } else if (soundTipe == SoundTipe::SearchLightAlarm) {
        StartSequence(SearchLightAlarmSound());
    }
    // The other kinds have no sound of their own.
}

void SoundManager::PlayBackground(const rn::ClipPtr& clip) {
    if (rn::AudioSource* source = bgAudio.Get()) {
        source->SetClip(clip);
        source->Play();
    }
}

// A voice of the ninja's and the jingle, together.
void SoundManager::PlayWin() {
    const auto& voices = sounds->playerWin;
    if (!voices.empty()) {
        const int voice = rn::Random::Range(0, static_cast<int>(voices.size()) - 1);
        PlayOnce(playerSFX.Get(), 1.0f, 0.3f, voices[voice], kEvenIfBusy);
    }
    PlayOnce(uiSFX.Get(), 1.0f, 0.2f, sounds->winSound, kEvenIfBusy);
}

void SoundManager::StepSound(bool play) {
    rn::AudioSource* steps = stepsSFX.Get();
    if (!steps) {
        return;
    }
    steps->SetClip(sounds->stepSound);
    steps->SetPitch(kStepPitch);
    steps->SetVolume(kStepVolume);
    play ? steps->Play() : steps->Stop();
}

// The flag is looked at only before each sounding, so leaving the beam saves the level if the
// ninja is still out of every beam when the current sounding ends. Level noises on the same
// source count as soundings too: the count waits for whatever gameSFX is playing. A level that
// has ended meanwhile stays as it ended: a won level is not lost to an alarm still counting.
rn::Sequence SoundManager::SearchLightAlarmSound() {
    const rn::Ref<rn::AudioSource> alarm = gameSFX;
    if (!alarm) {
        co_return;
    }
    alarm->SetPitch(kAlarmPitch);
    alarm->SetVolume(kAlarmVolume);
    int count = 0;
    while (GlobalGameBools::searchLightAlarm && !GlobalGameBools::gameIsOver && alarm) {
        if (!alarm->isPlaying()) {
            alarm->PlayOneShot(sounds->airAlarmSound);
        }
        if (++count == kAlarmSoundings) {
            EventSender::gameOver.Raise(false, "Alarm raised!");
            co_return;
        }
        co_await rn::WaitUntil([alarm] { return !alarm || !alarm->isPlaying(); });
    }
}

// Muting silences the output but lets every sound keep its time: the alarm's soundings still
// end, so a muted player loses to the alarm as anyone else would.
void SoundManager::SoundCOntroller(bool mute) {
    rn::AudioSystem::Get().SetMuted(mute);
    rn::SettingsStore& settings = rn::SettingsStore::Current();
    settings.SetString(muteKey, mute ? "true" : "false");
    settings.Save();
}

void SoundManager::ToggleMute() {
    EventSender::soundMute.Raise(!IsMuted());
}

bool SoundManager::IsMuted() {
    return rn::SettingsStore::Current().GetString(muteKey) == "true";
}
