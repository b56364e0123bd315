#pragma once

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "EngineFixture.h"
#include "GameFixture.h"
#include "TempFolder.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/EventConnections.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"
#include "game/hud/Ability.h"
#include "game/hud/AdManager.h"
#include "game/hud/InfiniteAbility.h"
#include "game/hud/RewardPopUp.h"
#include "game/hud/UIUpdateManager.h"
#include "game/menu/ScrollContainer.h"
#include "game/menu/ScrollIconPainter.h"
#include "game/replay/ScreenTargets.h"
#include "game/save/SaveController.h"
#include "game/save/SaveManager.h"
#include "game/scenes/AbilityBar.h"
#include "game/scenes/GameHud.h"
#include "game/scenes/RewardPopUpBuilder.h"
#include "game/scenes/ScrollPage.h"

namespace abilities_test {

// What the ability buttons, the offers and the broker said on the hub, in order.
struct Heard {
    struct Purchase {
        ScrollsName scroll;
        int price;
        bool operator==(const Purchase&) const = default;
    };
    struct Offer {
        AdRewardTipe kind;
        std::string message;
        Sprite picture;
        bool operator==(const Offer&) const = default;
    };
    std::vector<SoundTipe> sounds;
    std::vector<AbilityTipe> selected;
    std::vector<Sprite> selectedPictures;
    std::vector<AdRewardTipe> ads;
    std::vector<AdRewardTipe> awards;
    std::vector<Offer> offers;
    std::vector<ScrollsName> offeredScrolls;
    std::vector<Purchase> purchases;
    std::vector<ScrollsName> scrollsForAd;
    std::vector<ScrollsName> updatedScrolls;
    int reInstalls = 0;

    void Sound(SoundTipe sound) { sounds.push_back(sound); }
    void Selected(AbilityTipe ability, Sprite picture) {
        selected.push_back(ability);
        selectedPictures.push_back(std::move(picture));
    }
    void Ad(AdRewardTipe kind) { ads.push_back(kind); }
    void Award(AdRewardTipe kind) { awards.push_back(kind); }
    void Offered(AdRewardTipe kind, std::string message, Sprite picture) {
        offers.push_back({kind, std::move(message), std::move(picture)});
    }
    void OfferedScroll(ScrollsName scroll) { offeredScrolls.push_back(scroll); }
    void Bought(ScrollsName scroll, int price) { purchases.push_back({scroll, price}); }
    void ForAd(ScrollsName scroll) { scrollsForAd.push_back(scroll); }
    void Updated(ScrollsName scroll) { updatedScrolls.push_back(scroll); }
    void ReInstalled() { ++reInstalls; }

    EventConnections Listen() {
        EventConnections hearing;
        hearing.Connect(EventSender::receiveUISound, this, &Heard::Sound);
        hearing.Connect(EventSender::receiveAbility, this, &Heard::Selected);
        hearing.Connect(EventSender::showAd, this, &Heard::Ad);
        hearing.Connect(EventSender::awardIssuing, this, &Heard::Award);
        hearing.Connect(EventSender::showInGamePopUp, this, &Heard::Offered);
        hearing.Connect(EventSender::receiveScrollName, this, &Heard::OfferedScroll);
        hearing.Connect(EventSender::buyScroll, this, &Heard::Bought);
        hearing.Connect(EventSender::getScrollForAd, this, &Heard::ForAd);
        hearing.Connect(EventSender::updateScrollInfo, this, &Heard::Updated);
        hearing.Connect(EventSender::reInstantiatePlayer, this, &Heard::ReInstalled);
        return hearing;
    }
};

// A small catalogue, so the tests keep their numbers when the game is retuned.
inline std::shared_ptr<const ScrollContainer> TestCatalogue() {
    auto catalogue = std::make_shared<ScrollContainer>();
    const auto scroll = [](ScrollsName name, int price, int upgradePrice) {
        ScrollSO entry;
        entry.scrollName = name;
        entry.price = price;
        entry.upgradePrice = upgradePrice;
        entry.scrollIcon = PaintScrollIcon("AbilityTestScroll" + std::to_string(static_cast<int>(name)), {});
        return entry;
    };
    catalogue->scrolls = {scroll(ScrollsName::Attack, 200, 20), scroll(ScrollsName::Knife, 450, 30),
                          scroll(ScrollsName::SmokeBomb, 600, 40)};
    return catalogue;
}

// "GameScene" with the flags, a camera, the HUD, the ability bar and the reward offers, put
// together as the game builds it, on a 1920x1080 screen; the save controller and the broker live
// beside it as after the loading scene. Clicks go through the interface's own event system. No null
// renderer, which would hold the screen at its own size.
class AbilityFixture : public rn::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        rn::test::GameFixture::ResetGameState();
        rn::Screen::width = 1920;
        rn::Screen::height = 1080;
        rn::Application::platform = rn::RuntimePlatform::LinuxPlayer;
        rn::Application::isMobileBrowser = false;
        AdManager::grantRewards = false;
        rn::SettingsStore::OpenCurrent(data.Path());
        catalogue = TestCatalogue();
        // As the game's loading scene starts the run: the save controller and the broker.
        rn::SceneManager::AddScene("LoadingScene", [](rn::Scene&) {
            rn::GameObject::Create("SaveController")->AddComponent<SaveController>();
            rn::GameObject::Create("AdManager")->AddComponent<AdManager>();
        });
        rn::SceneManager::AddScene("MenuScene", [](rn::Scene&) {});
        rn::SceneManager::AddScene("GameScene", [this](rn::Scene&) { BuildScene(); });
        heard = Heard{};
        hearing = heard.Listen();
    }
    void TearDown() override {
        hearing.DisconnectAll();
        EngineFixture::TearDown();
        rn::test::GameFixture::ResetGameState();
        AdManager::grantRewards = false;
        rn::Application::platform = rn::RuntimePlatform::LinuxPlayer;
        rn::Application::isMobileBrowser = false;
    }

    // For tables of cases: each case after the first starts from a fresh world.
    void StartOver() {
        TearDown();
        SetUp();
    }

    void BuildScene() {
        rn::GameObject::Create("GlobalGameBools")->AddComponent<GlobalGameBools>();
        rn::GameObject* cameraObject = rn::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        hud = BuildGameHud(&cameraObject->AddComponent<rn::Camera>(), 5);
        CreateScrollUpgradeManager(catalogue);
        rn::Transform& placedHud = hud.uiUpdateManager->canvasUI->transform();
        bar = BuildAbilityBar(placedHud);
        offers = BuildRewardPopUp(placedHud, catalogue);
    }

    // The record stored, the run started from the loading scene (which moves on to the menu), then
    // the level's first frames.
    void StartLevel(const SaveObject& stored = Untutored()) {
        SaveManager::Save(stored);
        rn::SceneManager::LoadScene("LoadingScene");
        RunFrames(2);
        EnterLevel();
    }
    void EnterLevel() {
        rn::SceneManager::LoadScene("GameScene");
        RunFrames(2);
    }
    // The HUD shows the bar once the ninja is on the field.
    void StartPlacedLevel(const SaveObject& stored = Untutored()) {
        StartLevel(stored);
        EventSender::playerInstalled.Raise();
        RunFrames(1);
    }

    static SaveObject Untutored() {
        SaveObject record;
        record.tutorial = false;
        return record;
    }
    static SaveObject Owning(std::initializer_list<ScrollsName> scrolls, int cost = 30) {
        SaveObject record = Untutored();
        for (ScrollsName scroll : scrolls) {
            record.UnLockScroll(scroll, cost);
        }
        return record;
    }
    static SaveObject& record() { return SaveController::saveObject; }

    Ability& AbilityButton(AbilityTipe ability) const { return *bar[static_cast<int>(ability)]; }
    RewardPopUp& popUp() const { return *offers.popUp; }

    // The element can be clicked: active, on a shown canvas, and not covered at its centre.
    static bool Clickable(std::string_view name) { return InterfaceElementCentre(name).problem.empty(); }

    // The pointer moves onto the element's centre, presses and lets go there.
    void Click(std::string_view name) {
        const ScreenTarget target = InterfaceElementCentre(name);
        ASSERT_TRUE(target.point && target.problem.empty()) << std::string(name) << ": " << target.problem;
        PointerTo(*target.point);
        Pointer(*target.point, true);
        Pointer(*target.point, false);
    }
    void PointerTo(glm::vec2 where) { Pointer(where, false); }

    static std::string TextOf(const rn::Ref<rn::Text>& label) { return label->text(); }
    static bool FrameShown(const Ability& button) { return button.frame->enabled(); }
    static bool LockShown(const Ability& button) { return button.locker->enabled(); }
    static void RunFor(float seconds) { RunFrames(static_cast<int>(std::lround(seconds * 60.0f))); }

    rn::test::TempFolder data;
    std::shared_ptr<const ScrollContainer> catalogue;
    Heard heard;
    GameHud hud{};
    AbilityButtons bar{};
    RewardOffers offers{};

private:
    void Pointer(glm::vec2 where, bool pressed) {
        rn::PointerSample sample;
        sample.position = where;
        sample.pressed[0] = pressed;
        events_.Process({sample});
    }

    rn::EventSystem events_;
    EventConnections hearing;
};

}  // namespace abilities_test
