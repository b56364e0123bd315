/*
 * Builds the object that plays the game's sounds, with each source on a child object of its own,
 * so that the loop and volume set on one leave the others as they are.
 */
#include "game/scenes/SoundManagerTemplate.h"

#include "engine/audio/AudioSource.h"
#include "game/audio/MuteKey.h"
#include "game/audio/SoundManager.h"

namespace {

// The background sits under the level's noises.
constexpr float kBackgroundVolume = 0.6f;

// The returned pointer belongs to the child object, not to the caller.
rn::AudioSource* MakeSource(const char* name, rn::GameObject& owner) {
    return &rn::GameObject::Create(name, &owner.transform())->AddComponent<rn::AudioSource>();
}

}  // namespace

rn::Template SoundManagerTemplate() {
    return [] {
        rn::GameObject* object = rn::GameObject::Create("SoundManager");
        auto& manager = object->AddComponent<SoundManager>();
        manager.gameSFX = MakeSource("gameSFX", *object);
        manager.playerSFX = MakeSource("playerSFX", *object);
        manager.stepsSFX = MakeSource("stepsSFX", *object);
        manager.uiSFX = MakeSource("uiSFX", *object);
        manager.bgAudio = MakeSource("bgAudio", *object);
        manager.stepsSFX->SetLoop(true);
        manager.bgAudio->SetLoop(true);
        manager.bgAudio->SetVolume(kBackgroundVolume);
        // The manager holds a bare pointer, so the shared set has to outlive it.
        manager.sounds = &SoundsContainer::Shared();
        object->AddComponent<MuteKey>();
        return object;
    };
}
