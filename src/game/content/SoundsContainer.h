#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/content/SynthLoudness.h"

// Every sound clip of the game, under the names its components use. The clips are synthesized
// by code (see SoundRecipes.h), so the repository holds no recorded audio.
struct SoundsContainer {
    rn::ClipPtr menuSound;
    rn::ClipPtr seaSound;
    rn::ClipPtr natureSound;
    rn::ClipPtr nightSound;
    rn::ClipPtr buttonSound;
    rn::ClipPtr errorSound;
    rn::ClipPtr scrollSound;
    rn::ClipPtr bellSound;
    rn::ClipPtr coinsSound;
    rn::ClipPtr gemSound;
    rn::ClipPtr noiseSound;
    rn::ClipPtr winSound;
    rn::ClipPtr stepSound;
    rn::ClipPtr carAlarmSound;
    rn::ClipPtr swordSound;
    rn::ClipPtr kunaiSound;
    rn::ClipPtr telephoneSound;
    rn::ClipPtr smokeSound;
    rn::ClipPtr airAlarmSound;
    rn::ClipPtr barrelHitSound;
    rn::ClipPtr trapSound;
    rn::ClipPtr explSound;
    rn::ClipPtr enemyAlarmed;
    rn::ClipPtr enemyDie;
    rn::ClipPtr enemyElectrocuted;
    rn::ClipPtr playerEndAttack;
    std::vector<rn::ClipPtr> playerWin;
    rn::ClipPtr playerFail;

    // Synthesizes every clip: about a tenth of a second, spread over the processor's cores.
    static SoundsContainer Build();
    // Starts building the shared set on other threads, so that it is ready, or nearly, when the
    // first scene asks for it: the program calls this before it opens its window.
    static void Prepare();
    // The set the game plays, built on first use (or taken from Prepare) and kept for the whole run.
    static const SoundsContainer& Shared();

    // What a clip is for decides how loud it sounds where the game plays it.
    enum class Kind {
        Click,     // interface feedback, under the music
        Reward,    // coins, gems and the win jingle
        Hit,       // the ninja's weapons and the field's knocks and snaps
        Blast,     // the bomb, above everything
        Alert,     // noises that call the guards or warn, heard again and again
        Step,      // the ninja's footsteps
        Voice,     // the ninja's and the guards' voices
        Music,     // the menu tune
        Ambience,  // the levels' background loops
    };

    struct Entry {
        rn::ClipPtr clip;
        Kind kind;
        synth::Playback playback;  // the volume and pitch the game plays it at; loops repeat seamlessly
    };
    // Every clip, each once.
    std::vector<Entry> Entries() const;
};
