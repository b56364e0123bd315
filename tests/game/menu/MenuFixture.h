#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "GameFixture.h"
#include "TempFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/VirtualDevices.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputPointers.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/EventConnections.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"
#include "game/frame/InputManager.h"
#include "game/save/SaveController.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveObjectJson.h"
#include "game/scenes/MenuScene.h"

namespace menu_test {

// What the menu said on the hub while a test ran.
struct Heard {
    std::vector<SoundTipe> sounds;
    std::vector<AdRewardTipe> ads;
    std::vector<int> tabs;
    int saves = 0;
    int deletes = 0;
    int records = 0;

    void Sound(SoundTipe sound) { sounds.push_back(sound); }
    void Ad(AdRewardTipe tipe) { ads.push_back(tipe); }
    void Tab(int tab) { tabs.push_back(tab); }
    void Saved() { ++saves; }
    void Deleted() { ++deletes; }
    void Record(SaveObject) { ++records; }

    // Forgets what was heard so far; goes on listening.
    void Clear() {
        sounds.clear();
        ads.clear();
        tabs.clear();
        saves = deletes = records = 0;
    }

    EventConnections Listen() {
        EventConnections hearing;
        hearing.Connect(EventSender::receiveUISound, this, &Heard::Sound);
        hearing.Connect(EventSender::showAd, this, &Heard::Ad);
        hearing.Connect(EventSender::receiveTabIndex, this, &Heard::Tab);
        hearing.Connect(EventSender::saveData, this, &Heard::Saved);
        hearing.Connect(EventSender::deleteData, this, &Heard::Deleted);
        hearing.Connect(EventSender::receivData, this, &Heard::Record);
        return hearing;
    }
};

// A headless game with the interface's pointer events, the input actions, a save store in a
// temporary folder and the real "MenuScene"; "GameScene" is an empty stand-in, so that a test can
// see it being loaded.
class MenuFixture : public rn::test::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        rn::SceneManager::Reset();
        rn::SettingsStore::OpenCurrent(folder.Path());
        events.SetPointerSource(&pointers);
        rn::Engine::Get().AddSystem(events);
        rn::GameObject::Create("InputManager")->AddComponent<InputManager>();
        rn::SceneManager::AddScene("LoadingScene", [](rn::Scene&) {});
        rn::SceneManager::AddScene("MenuScene", BuildMenuScene);
        rn::SceneManager::AddScene("GameScene", [](rn::Scene&) {
            rn::GameObject::Create("GlobalGameBools")->AddComponent<GlobalGameBools>();
        });
        hearing = heard.Listen();
    }
    void TearDown() override {
        hearing.DisconnectAll();
        rn::Engine::Get().RemoveSystem(events);
        GameFixture::TearDown();
        rn::SceneManager::Reset();
    }

    // For tables of cases: each case after the first starts from a fresh world.
    void StartOver() {
        TearDown();
        SetUp();
    }

    static SaveObject Returning(int coins = 0) {
        SaveObject record;
        record.tutorial = false;
        record.coins = coins;
        return record;
    }

    // The game as it comes back to the menu with this record stored: the save controller lives on,
    // the menu asks it for the record and shows itself half a second after it arrives.
    void OpenMenu(const SaveObject& stored) {
        SaveManager::Save(stored);
        rn::GameObject::Create("SaveController")->AddComponent<SaveController>();
        rn::SceneManager::LoadScene("MenuScene");
        RunSeconds(1.7f);
    }

    static void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds * 60.0f))); }
    static std::string ActiveScene() { return rn::SceneManager::GetActiveScene().name(); }
    static SaveObject& Live() { return SaveController::saveObject; }
    SaveObject StoredOnDisk() const {
        std::vector<std::string> problems;
        const auto record =
            SaveObjectFromJson(rn::SettingsStore(folder.Path()).GetString(SaveManager::key), problems);
        EXPECT_TRUE(record.has_value()) << "the stored record cannot be read";
        return record.value_or(SaveObject());
    }
    bool SomethingStored() const { return rn::SettingsStore(folder.Path()).HasKey(SaveManager::key); }

    template <class T>
    static T& The(std::string_view objectName) {
        rn::GameObject* object = rn::GameObject::Find(objectName);
        EXPECT_NE(object, nullptr) << objectName;
        T* component = object ? object->GetComponent<T>() : nullptr;
        if (!component) {
            throw std::runtime_error("no such component on " + std::string(objectName));
        }
        return *component;
    }

    static glm::vec2 CenterOf(rn::GameObject& object) {
        rn::RectTransform* rect = object.GetComponent<rn::RectTransform>();
        rect->SyncWithAncestors();
        return rect->WorldRect().center();
    }
    static void PointAt(glm::vec2 position) {
        rn::VirtualDevices::MovePointer(position);
        RunFrames(1);
    }
    // As a player clicks: onto the element, press, hold a frame, let go.
    static void Click(rn::GameObject& object) {
        PointAt(CenterOf(object));
        rn::VirtualDevices::PressMouseButton("leftButton");
        RunFrames(1);
        rn::VirtualDevices::ReleaseMouseButton("leftButton");
        RunFrames(1);
    }
    template <class T>
    static void Click(const rn::Ref<T>& component) {
        Click(component->gameObject());
    }

    rn::test::TempFolder folder;
    rn::InputPointers pointers;
    rn::EventSystem events;
    Heard heard;
    EventConnections hearing;
};

}  // namespace menu_test
