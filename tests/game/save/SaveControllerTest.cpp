/*
 * Runs the real save controller from the loading scene against a settings store in a temporary
 * folder. A load fills the shared record at once and announces it a second later, so tests look at
 * memory straight away and at the announcements just before and just after that second. Saving,
 * reloading and deleting are requested by raising hub events. What reached the disk is read
 * through a newly opened store, apart from the one the game is using.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "EngineFixture.h"
#include "LogCapture.h"
#include "TempFolder.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/SettingsStore.h"
#include "game/frame/EventConnections.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"
#include "game/hud/AdManager.h"
#include "game/save/SaveController.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveObjectJson.h"
#include "game/scenes/LoadingScene.h"

namespace {

using ::testing::HasSubstr;
using ::testing::SizeIs;

// Keeps every record announced on the hub in order, so that tests can check both how many loads
// finished and what each one delivered.
struct Announcements {
    std::vector<SaveObject> records;
    void Hear(SaveObject record) { records.push_back(std::move(record)); }
};

class LoadFlow : public rn::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        rn::SettingsStore::OpenCurrent(folder.Path());
        // The record is static and would otherwise carry one test's coins into the next.
        SaveController::saveObject = SaveObject();
        rn::Application::platform = rn::RuntimePlatform::LinuxPlayer;
        rn::SceneManager::AddScene("LoadingScene", BuildLoadingScene);
        // A stand-in: the real menu asks for the record again as it starts, which these tests do not follow.
        rn::SceneManager::AddScene("MenuScene", [](rn::Scene&) {
            rn::GameObject::Create("GlobalGameBools")->AddComponent<GlobalGameBools>();
        });
        hearing.Connect(EventSender::receivData, &announced, &Announcements::Hear);
    }
    void TearDown() override {
        // The hub calls into `announced`, a member of this fixture, so the connection is cut
        // before anything is torn down.
        hearing.DisconnectAll();
        // The web player test changes this static value, and it must not leak into later tests.
        rn::Application::platform = rn::RuntimePlatform::LinuxPlayer;
        EngineFixture::TearDown();
    }

    // The store as the next run of the game would find it on disk.
    rn::SettingsStore StoreOnDisk() const { return rn::SettingsStore(folder.Path()); }

    void WriteStoredText(const std::string& key, const std::string& text) {
        rn::SettingsStore store(folder.Path());
        store.SetString(key, text);
        // A fatal assertion in a helper ends the helper alone; the calling test goes on, though it
        // is marked as failed.
        ASSERT_TRUE(store.Save());
        // The current store was opened before this text was written, so it is opened again to pick
        // the text up.
        rn::SettingsStore::OpenCurrent(folder.Path());
    }

    // Loads "LoadingScene" and runs its first frame, which starts the load.
    void StartGame() {
        rn::SceneManager::LoadScene("LoadingScene");
        RunFrames(2);
    }

    // Rounds to whole frames at 60 a second: 0.9 seconds are 54 frames and 0.2 are 12. Rounding
    // keeps a product just under a whole number from losing a frame.
    static void RunFor(float seconds) { RunFrames(static_cast<int>(std::lround(seconds * 60.0f))); }
    static std::string ActiveScene() { return rn::SceneManager::GetActiveScene().name(); }

    rn::test::TempFolder folder;
    Announcements announced;
    EventConnections hearing;
};

TEST_F(LoadFlow, FreshStartAnnouncesAFreshRecordAfterOneSecondWithoutWritingTheStore) {
    StartGame();
    EXPECT_EQ(ActiveScene(), "MenuScene") << "the broker leaves the loading scene on its first frame";
    // With the two frames from StartGame this makes 56, short of the 60 that a second takes; the
    // next 12 go past it.
    RunFor(0.9f);
    EXPECT_TRUE(announced.records.empty());
    RunFor(0.2f);
    ASSERT_THAT(announced.records, SizeIs(1));
    EXPECT_EQ(announced.records[0], SaveObject());
    EXPECT_EQ(ActiveScene(), "MenuScene");
    EXPECT_FALSE(rn::SettingsStore::Current().HasKey(SaveManager::key));
    // Loading must not create the file, so a player who has saved nothing leaves no trace on disk.
    EXPECT_FALSE(std::filesystem::exists(folder / "settings.json"));
}

TEST_F(LoadFlow, OnTheWebPlayerTheLoadMovesToTheMenuAfterTheAnnouncement) {
    rn::Application::platform = rn::RuntimePlatform::WebGLPlayer;
    StartGame();
    RunFor(0.9f);
    // Unlike on the desktop platform, the scene stays put here until the record has been
    // announced.
    EXPECT_EQ(ActiveScene(), "LoadingScene");
    RunFor(0.2f);
    EXPECT_THAT(announced.records, SizeIs(1));
    EXPECT_EQ(ActiveScene(), "MenuScene");
}

TEST_F(LoadFlow, StoredRecordIsLoadedAtStartAndReloadedOnUpdate) {
    SaveObject stored;
    stored.coins = 9;
    stored.tutorial = false;
    // Must come before StartGame, since the load happens in its two frames.
    WriteStoredText(SaveManager::key, SaveObjectToJson(stored));
    StartGame();
    EXPECT_EQ(SaveController::saveObject, stored) << "the record is taken before the wait";
    RunFor(1.1f);
    ASSERT_THAT(announced.records, SizeIs(1));
    EXPECT_EQ(announced.records[0], stored);

    // The menu asks for the record again: the flags are reset and the stored record announced anew.
    SaveController::saveObject.coins = 1000;
    // Set by hand to show that the reload puts the global flags back.
    GlobalGameBools::pause = true;
    EventSender::updateData.Raise();
    EXPECT_FALSE(GlobalGameBools::pause);
    EXPECT_EQ(SaveController::saveObject.coins, 9) << "unsaved changes are dropped by the reload";
    RunFor(1.1f);
    ASSERT_THAT(announced.records, SizeIs(2));
    EXPECT_EQ(announced.records[1], stored);
}

TEST_F(LoadFlow, SaveStoresTheRecordReloadsItAndAnnouncesItOneSecondLater) {
    StartGame();
    RunFor(1.1f);
    SaveController::saveObject.coins = 42;
    SaveController::saveObject.UpdateLevelList(1, 0, false, false);
    // Copied before the save, because the save reloads the shared record and comparing that with
    // itself would prove nothing.
    const SaveObject changed = SaveController::saveObject;

    EventSender::saveData.Raise();
    EXPECT_EQ(StoreOnDisk().GetString(SaveManager::key), SaveObjectToJson(changed))
        << "written to disk at once";
    EXPECT_EQ(SaveController::saveObject, changed);
    RunFor(0.9f);
    // The one record so far comes from the start; the save's own announcement is still waiting for
    // its second.
    EXPECT_THAT(announced.records, SizeIs(1));
    RunFor(0.2f);
    ASSERT_THAT(announced.records, SizeIs(2));
    EXPECT_EQ(announced.records[1], changed);
    EXPECT_EQ(ActiveScene(), "MenuScene");
}

TEST_F(LoadFlow, DeleteRemovesTheStoredRecordAndAnnouncesAFreshOne) {
    StartGame();
    RunFor(1.1f);
    SaveController::saveObject.coins = 42;
    EventSender::saveData.Raise();
    RunFor(1.1f);

    EventSender::deleteData.Raise();
    EXPECT_FALSE(StoreOnDisk().HasKey(SaveManager::key));
    EXPECT_EQ(SaveController::saveObject, SaveObject()) << "replaced at once";
    RunFor(1.1f);
    // One announcement each for the start, the save and the delete.
    ASSERT_THAT(announced.records, SizeIs(3));
    EXPECT_EQ(announced.records[2], SaveObject());
}

TEST_F(LoadFlow, SecondControllerRemovesItselfAndLeavesTheFirstInCharge) {
    StartGame();
    RunFor(1.1f);
    SaveController* first = SaveController::instance.Get();
    AdManager* broker = AdManager::instance.Get();
    // Left unsaved on purpose: a load by the second controller would overwrite it, so finding 7 at
    // the end shows that none ran.
    SaveController::saveObject.coins = 7;

    rn::SceneManager::LoadScene("LoadingScene");
    RunFrames(2);
    EXPECT_EQ(SaveController::instance.Get(), first);
    EXPECT_EQ(AdManager::instance.Get(), broker);
    // A count of 2 would mean the removed copy is still connected and each request would be
    // handled twice.
    EXPECT_EQ(EventSender::saveData.HandlerCount(), 1u);
    EXPECT_EQ(EventSender::updateData.HandlerCount(), 1u);
    EXPECT_EQ(EventSender::deleteData.HandlerCount(), 1u);
    RunFor(1.1f);
    EXPECT_THAT(announced.records, SizeIs(1)) << "the copy started no load of its own";
    EXPECT_EQ(SaveController::saveObject.coins, 7);
}

// One stored text that cannot be read as a record, with a piece of the message that must be logged
// for it.
struct UnreadableRecord {
    const char* name;
    const char* text;
    const char* problem;
};

class UnreadableStoredRecord : public LoadFlow, public ::testing::WithParamInterface<UnreadableRecord> {};

TEST_P(UnreadableStoredRecord, IsKeptAsideAndTheGameStartsFromAFreshRecord) {
    WriteStoredText(SaveManager::key, GetParam().text);
    // Has to exist before the game starts, because the complaint is logged during the first load.
    rn::test::LogCapture errors;
    StartGame();
    RunFor(1.1f);

    ASSERT_THAT(errors.lines, SizeIs(1));
    EXPECT_THAT(errors.lines[0], HasSubstr("\"QornSaveData\""));
    EXPECT_THAT(errors.lines[0], HasSubstr(GetParam().problem));
    ASSERT_THAT(announced.records, SizeIs(1));
    EXPECT_EQ(announced.records[0], SaveObject());
    const rn::SettingsStore onDisk = StoreOnDisk();
    // The stored text must survive unchanged under the numbered key, while the normal key is freed
    // for a fresh record.
    EXPECT_EQ(onDisk.GetString("QornSaveData.unreadable.1"), GetParam().text);
    EXPECT_FALSE(onDisk.HasKey(SaveManager::key));

    // Later loads neither complain again nor pile up copies; a save leaves the copy alone.
    EventSender::updateData.Raise();
    // This writes a readable record under the normal key; the copy set aside earlier must stay as
    // it was.
    EventSender::saveData.Raise();
    RunFor(1.1f);
    EXPECT_THAT(errors.lines, SizeIs(1));
    EXPECT_EQ(StoreOnDisk().GetString("QornSaveData.unreadable.1"), GetParam().text);
    EXPECT_FALSE(StoreOnDisk().HasKey("QornSaveData.unreadable.2"));
    EXPECT_TRUE(StoreOnDisk().HasKey(SaveManager::key));
}

// The cases fail at different depths: text that is no JSON, a value of the wrong type, an object
// in place of a list, and 4294967296, which is 2 to the power 32 and too large for a 32-bit
// integer.
INSTANTIATE_TEST_SUITE_P(Cases, UnreadableStoredRecord,
                         ::testing::Values(UnreadableRecord{"NotJson", "coins=5", "syntax error"},
                                           UnreadableRecord{"WrongType", R"({"coins":"many"})",
                                                            "/coins: expected a whole number"},
                                           UnreadableRecord{"ListNotAList", R"({"levelInfos":{"level":0}})",
                                                            "/levelInfos: expected a list"},
                                           UnreadableRecord{"OutOfInt32", R"({"allGems":4294967296})",
                                                            "/allGems: must be between"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadFlow, EarlierUnreadableCopiesAreNeverReplaced) {
    WriteStoredText("QornSaveData.unreadable.1", "older");
    WriteStoredText(SaveManager::key, "newer");
    rn::test::LogCapture errors;
    StartGame();
    EXPECT_EQ(StoreOnDisk().GetString("QornSaveData.unreadable.1"), "older");
    // Number 1 is taken, so the copy moves on to the next number. No wait is needed, as the copy
    // is made during the load and not at the announcement.
    EXPECT_EQ(StoreOnDisk().GetString("QornSaveData.unreadable.2"), "newer");
}

}  // namespace
