/*
 * Runs the sound dispatcher on a backend that records what it is asked to play, so tests can raise
 * events and read back the result. SetUp starts the audio system before it creates the manager,
 * and TearDown takes the game down before it shuts audio down. Played lists the sounds started
 * since the last clear, while SoundingClips lists only the voices still going.
 */
#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "TempFolder.h"
#include "engine/audio/AudioSystem.h"
#include "engine/storage/SettingsStore.h"
#include "game/audio/SoundManager.h"
#include "game/frame/EventConnections.h"
#include "game/frame/EventSender.h"
#include "game/scenes/SoundManagerTemplate.h"

namespace rn::test {

// A headless game with the sound dispatcher on the recording backend and a settings store of its own.
class SoundFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        SettingsStore::OpenCurrent(folder.Path());
        // Pause and mute live in the shared AudioSystem, so both are cleared on the way in and out
        // to keep one test from silencing the next.
        AudioSystem::Get().SetListenerPaused(false);
        AudioSystem::Get().SetMuted(false);
        AudioSystem::Get().Start(AudioOutput::Silent, "test");
        manager = MakeSoundManager();
        hearing.Connect(EventSender::gameOver, &endings, &Endings::Hear);
    }
    void TearDown() override {
        hearing.DisconnectAll();
        GameFixture::TearDown();
        AudioSystem::Get().SetListenerPaused(false);
        AudioSystem::Get().SetMuted(false);
        AudioSystem::Get().Shutdown();
    }

    static SoundManager* MakeSoundManager() {
        return Instantiate(SoundManagerTemplate())->GetComponent<SoundManager>();
    }

    // Needs SetUp to have started the Silent output, since the pointer is dereferenced directly.
    static SilentAudioBackend& Silent() { return *AudioSystem::Get().silentBackend(); }
    static const std::vector<SilentAudioBackend::PlayedSound>& Played() { return Silent().played(); }
    static std::vector<std::string> PlayedClips() {
        std::vector<std::string> clips;
        for (const auto& sound : Played()) {
            clips.push_back(sound.clip);
        }
        return clips;
    }
    static std::vector<std::string> SoundingClips() {
        std::vector<std::string> clips;
        for (const auto& voice : Silent().Sounding()) {
            clips.push_back(voice.clip);
        }
        return clips;
    }

    // Rounded, not truncated: a quotient that lands just under a whole number of frames would
    // otherwise run one frame short.
    static void RunFor(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

    struct Endings {
        std::vector<std::pair<bool, std::string>> heard;
        void Hear(bool win, std::string reason) { heard.emplace_back(win, std::move(reason)); }
    };

    TempFolder folder;
    SoundManager* manager = nullptr;
    Endings endings;
    EventConnections hearing;
};

}  // namespace rn::test
