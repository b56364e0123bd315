/*
 * Checks how the sound dispatcher mutes, remembers the mute and survives a change of scene. The
 * mute lives in two places, the audio system and the settings store on disk, and the MuteSwitch
 * tests compare or reset them separately. The CarriedDispatcher test walks from the loading scene
 * through the menu into the game scene, where a second dispatcher appears and has to give way to
 * the first.
 */
#include "SoundFixture.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "game/audio/BackgroundSoundTransmitter.h"
#include "game/frame/EventConnections.h"
#include "game/frame/GlobalGameBools.h"
#include "game/save/SaveManager.h"
#include "game/scenes/LoadingScene.h"

namespace rn::test {
namespace {

using ::testing::ElementsAre;

// Collects the values of the mute event in order, so a missing or doubled event shows up in the
// list.
struct MuteEvents {
    std::vector<bool> heard;
    void Hear(bool mute) { heard.push_back(mute); }
};

class MuteSwitch : public SoundFixture {
protected:
    // Press and release each get a frame, so the key is up again on return and a second call
    // counts as a new press.
    static void PressM() {
        const ControlId m = ControlAt("<Keyboard>/m");
        InputSystem::Get().SetButton(m, true);
        RunFrames(1);
        InputSystem::Get().SetButton(m, false);
        RunFrames(1);
    }
    // What the next run of the game would find on disk.
    std::string StoredMute() const { return SettingsStore(folder.Path()).GetString(SoundManager::muteKey); }
};

TEST_F(MuteSwitch, EachPressOfMMutesOrUnmutesAndIsRememberedApartFromTheSaveRecord) {
    MuteEvents events;
    EventConnections hearing;
    hearing.Connect(EventSender::soundMute, &events, &MuteEvents::Hear);

    PressM();
    EXPECT_TRUE(AudioSystem::Get().muted());
    EXPECT_TRUE(SoundManager::IsMuted());
    EXPECT_EQ(StoredMute(), "true");
    // A store opened afresh on the folder reads what reached the disk: the mute is there, while
    // nothing was written under the save record's key.
    EXPECT_FALSE(SettingsStore(folder.Path()).HasKey(SaveManager::key));
    EXPECT_FALSE(AudioSystem::Get().listenerPaused()) << "muting is not the pause";

    PressM();
    EXPECT_FALSE(AudioSystem::Get().muted());
    EXPECT_EQ(StoredMute(), "false");
    hearing.DisconnectAll();
    EXPECT_THAT(events.heard, ElementsAre(true, false)) << "the switch raises the mute event";
}

TEST_F(MuteSwitch, AQuickPressBetweenTwoFramesStillMutes) {
    const ControlId m = ControlAt("<Keyboard>/m");
    InputSystem::Get().SetButton(m, true);
    // Down and up both arrive before any frame runs, so a check of the key's state at the frame
    // alone would miss the press.
    InputSystem::Get().SetButton(m, false);
    RunFrames(1);
    EXPECT_TRUE(SoundManager::IsMuted());
    RunFrames(2);
    EXPECT_TRUE(SoundManager::IsMuted()) << "one press toggles once";
}

TEST_F(MuteSwitch, ADispatcherStartsMutedWhenTheStoreSaysSo) {
    SoundManager::ToggleMute();
    AudioSystem::Get().SetMuted(false);  // as a fresh run of the program starts
    // The old dispatcher goes and the store is opened again from the folder, so the new dispatcher
    // can learn of the mute only from what was stored.
    Destroy(&manager->gameObject());
    RunFrames(1);
    SettingsStore::OpenCurrent(folder.Path());

    MakeSoundManager();
    EXPECT_TRUE(AudioSystem::Get().muted());
}

TEST_F(MuteSwitch, AMutedPlayerStillLosesToTheAlarm) {
    SoundManager::ToggleMute();
    GlobalGameBools::searchLightAlarm = true;
    EventSender::receiveUISound.Raise(SoundTipe::SearchLightAlarm);
    // The wait grows with the clip, so it holds for a sound of another length: a 1.2 s clip gives
    // 5 * 1.2 / 0.6 = 10 s.
    RunFor(5 * manager->sounds->airAlarmSound->length() / 0.6f);
    EXPECT_EQ(endings.heard.size(), 1u);
}

class CarriedDispatcher : public SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        Destroy(&manager->gameObject());  // the loading scene brings the real one
        RunFrames(1);
        SceneManager::AddScene("LoadingScene", BuildLoadingScene);
        SceneManager::AddScene("MenuScene", [](Scene&) {
            GameObject::Create("Background")->AddComponent<BackgroundSoundTransmitter>().soundTipe =
                SoundTipe::Menu;
        });
        SceneManager::AddScene("GameScene", [this](Scene&) { copy = Instantiate(SoundManagerTemplate()); });
    }

    // Reads as null once the object is destroyed, which is how the test sees that the copy removed
    // itself.
    Ref<GameObject> copy;
};

TEST_F(CarriedDispatcher, TheMenusDispatcherPlaysInTheGameSceneAndTheScenesCopyRemovesItself) {
    SceneManager::LoadScene("LoadingScene");
    RunFrames(3);
    ASSERT_EQ(SceneManager::GetActiveScene().name(), "MenuScene");
    // Kept to compare with the instance after the change of scene: it must be the same object, not
    // merely some dispatcher.
    const Ref<SoundManager> carried = SoundManager::instance;
    ASSERT_TRUE(carried);
    EXPECT_THAT(SoundingClips(), ElementsAre("menuSound")) << "the menu asks for its music";

    AudioSystem::Get().SetListenerPaused(true);  // as the pause screen leaves it
    SceneManager::LoadScene("GameScene");
    RunFrames(2);
    EXPECT_FALSE(copy) << "the game scene's own dispatcher is gone";
    EXPECT_TRUE(SoundManager::instance == carried);
    EXPECT_FALSE(AudioSystem::Get().listenerPaused()) << "a scene with a dispatcher resumes sound";

    // Forgets the clips played so far, so the list holds the button's sound alone. Two dispatchers
    // listening at once would put "buttonSound" in it twice.
    Silent().ClearPlayed();
    EventSender::receiveUISound.Raise(SoundTipe::ButtonSound);
    EXPECT_THAT(PlayedClips(), ElementsAre("buttonSound")) << "played once, by the carried dispatcher";
}

}  // namespace
}  // namespace rn::test
