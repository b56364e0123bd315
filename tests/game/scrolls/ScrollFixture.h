#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "TempFolder.h"
#include "engine/core/GameObject.h"
#include "engine/storage/SettingsStore.h"
#include "game/frame/EventConnections.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"
#include "game/menu/ScrollContainer.h"
#include "game/menu/ScrollIconPainter.h"
#include "game/save/SaveController.h"
#include "game/save/SaveManager.h"

namespace scrolls::test {

// What the scroll code said on the hub while a test ran.
struct HubLog {
    // Holds the arguments of one receiveScrollInfo event, except for the save record, which
    // Selected drops.
    struct Selection {
        ScrollsName name;
        bool opened;
        int price;
        Sprite icon;
        std::string description;
        int unlockLevel;
    };

    std::vector<SoundTipe> sounds;
    std::vector<ScrollsName> updated;
    std::vector<AdRewardTipe> ads;
    std::vector<Selection> selections;
    std::vector<SaveObject> announced;
    int saves = 0;
    int newScrolls = 0;

    // The handlers only record what arrives. Each has to take the parameters of the event it is
    // added to in Listen.
    void Sound(SoundTipe sound) { sounds.push_back(sound); }
    void Updated(ScrollsName scroll) { updated.push_back(scroll); }
    void Ad(AdRewardTipe tipe) { ads.push_back(tipe); }
    void Selected(ScrollsName name, bool opened, int price, Sprite icon, const SaveObject&,
                  const std::string& description, int unlockLevel) {
        selections.push_back({name, opened, price, std::move(icon), description, unlockLevel});
    }
    void Announced(SaveObject record) { announced.push_back(std::move(record)); }
    void Saved() { ++saves; }
    void NewScroll() { ++newScrolls; }

    EventConnections Listen() {
        EventConnections hearing;
        hearing.Connect(EventSender::receiveUISound, this, &HubLog::Sound);
        hearing.Connect(EventSender::updateScrollInfo, this, &HubLog::Updated);
        hearing.Connect(EventSender::showAd, this, &HubLog::Ad);
        hearing.Connect(EventSender::receiveScrollInfo, this, &HubLog::Selected);
        hearing.Connect(EventSender::receivData, this, &HubLog::Announced);
        hearing.Connect(EventSender::saveData, this, &HubLog::Saved);
        hearing.Connect(EventSender::newScrollAvailable, this, &HubLog::NewScroll);
        return hearing;
    }
};

inline ScrollSO TestScroll(ScrollsName name, int price, int upgradePrice, int unlockLevel,
                           std::string description) {
    ScrollSO scroll;
    scroll.scrollName = name;
    scroll.price = price;
    scroll.upgradePrice = upgradePrice;
    scroll.unlockLevel = unlockLevel;
    scroll.description = std::move(description);
    // The recipe is the same for each scroll, so the number in the name is what tells the icons
    // apart; SmokeBomb would give TestScroll6.
    scroll.scrollIcon =
        PaintScrollIcon("TestScroll" + std::to_string(static_cast<int>(name)), ScrollIconRecipe{});
    return scroll;
}

// A small catalogue, not the shipped one, so the tests keep their numbers when the game is retuned.
inline std::shared_ptr<const ScrollContainer> TestCatalogue() {
    auto catalogue = std::make_shared<ScrollContainer>();
    // Built directly and not parsed, so it may lack scrolls that a catalogue file must list:
    // Attack, Reflections and SmokeBomb have no entry here. One scroll opens at each level from 1
    // to 4.
    catalogue->scrolls = {
        TestScroll(ScrollsName::Speed, 100, 100, 1, "Swift"),
        TestScroll(ScrollsName::Length, 200, 40, 2, "Far"),
        TestScroll(ScrollsName::StealthDistance, 300, 50, 3, "Quiet"),
        TestScroll(ScrollsName::Knife, 450, 30, 4, "Kunai"),
    };
    return catalogue;
}

// A world with a save store in a temporary folder, the real save controller and a hub log.
class ScrollFixture : public rn::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        rn::SettingsStore::OpenCurrent(folder.Path());
        SaveController::saveObject = SaveObject();
        GlobalGameBools::SetUpBools();
        hearing = hub.Listen();
    }
    void TearDown() override {
        hearing.DisconnectAll();
        EngineFixture::TearDown();
    }

    // Stores the record and starts the save controller, which loads it at once and announces it a
    // second later.
    void StartWith(const SaveObject& record) {
        // Has to come before the controller is created, which would otherwise load whatever was
        // stored earlier.
        SaveManager::Save(record);
        rn::GameObject::Create("SaveController")->AddComponent<SaveController>();
        // A single frame leaves the announcement still to come; a test that needs it has to run on
        // for a second.
        RunFrames(1);
    }
    // Counts 60 frames to a second, cuts off the fraction and adds one frame to make up for it: 1
    // second gives 61 frames, and 0.51 seconds gives 30.6, cut to 30, plus 1 = 31.
    static void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60.0f) + 1); }

    // Returns a reference, so a test can also change the record that the game code is using.
    static SaveObject& Live() { return SaveController::saveObject; }
    // The record as the next run of the game would find it on disk.
    std::string StoredOnDisk() const { return rn::SettingsStore(folder.Path()).GetString(SaveManager::key); }

    rn::test::TempFolder folder;
    HubLog hub;
    std::shared_ptr<const ScrollContainer> catalogue = TestCatalogue();
    EventConnections hearing;
};

}  // namespace scrolls::test
