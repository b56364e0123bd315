#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "game/content/SoundsContainer.h"
#include "game/frame/EventConnections.h"
#include "game/frame/SoundTipe.h"

// The one sound dispatcher of the run: plays every kind of sound the game asks for on one of its
// five sources, the ninja's footsteps and the background loop, and counts the searchlight alarm's
// soundings, which lose the level at the fifth.
class SoundManager : public rn::Component {
public:
    static inline rn::Ref<SoundManager> instance;
    // Where the mute switch is remembered: a settings key of its own, not part of the save record.
    static constexpr const char* muteKey = "SoundMute";

    rn::Ref<rn::AudioSource> gameSFX;
    rn::Ref<rn::AudioSource> playerSFX;
    rn::Ref<rn::AudioSource> stepsSFX;
    rn::Ref<rn::AudioSource> uiSFX;
    rn::Ref<rn::AudioSource> bgAudio;
    const SoundsContainer* sounds = nullptr;

    void UISound(SoundTipe soundTipe);
    void StepSound(bool play);
    // Mutes (true) or unmutes all sound and remembers the choice.
    void SoundCOntroller(bool mute);

    // The mute switch behind the M key and the sound buttons of the menu and the pause screen.
    static void ToggleMute();
    // The switch as remembered, for buttons to show.
    static bool IsMuted();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayBackground(const rn::ClipPtr& clip);
    void PlayWin();
    rn::Sequence SearchLightAlarmSound();
    bool IsTheInstance() const { return instance.Get() == this; }
    EventConnections subscriptions_;
};
