#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

#include "GameFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/frame/EventConnections.h"
#include "game/frame/EventSender.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/MenuScene.h"

namespace {

// Connects in OnEnable and never disconnects: only its connections clean up after it.
class Forgetful : public rn::Component {
public:
    static inline int heard = 0;

protected:
    void OnEnable() override { subscriptions_.Connect(EventSender::receiveTabIndex, this, &Forgetful::Hear); }

private:
    void Hear(int) { ++heard; }
    EventConnections subscriptions_;
};

// The slots that still hold a handler, by name.
std::vector<std::string> SlotsWithHandlers() {
    std::vector<std::string> held;
    EventSender::ForEachSlot([&held](std::string_view name, const auto& slot) {
        if (slot.HandlerCount() != 0) {
            held.push_back(std::string(name) + " x" + std::to_string(slot.HandlerCount()));
        }
    });
    return held;
}

using EventHub = rn::test::GameFixture;

TEST_F(EventHub, AComponentDestroyedWithoutDisconnectingIsSkipped) {
    Forgetful::heard = 0;
    rn::GameObject* object = rn::GameObject::Create("Forgetful");
    object->AddComponent<Forgetful>();
    EventSender::receiveTabIndex.Raise(1);
    rn::Destroy(object);
    RunFrames(1);
    EventSender::receiveTabIndex.Raise(2);
    EXPECT_EQ(Forgetful::heard, 1);
    EXPECT_EQ(EventSender::receiveTabIndex.HandlerCount(), 0u);
}

// The managers kept across scenes listen for the whole run; everything a scene made is gone with it.
TEST_F(EventHub, LeavingASceneLeavesOnlyTheKeptManagersListening) {
    rn::SceneManager::AddScene("MenuScene", BuildMenuScene);
    rn::SceneManager::AddScene("GameScene", BuildGameScene);
    rn::SceneManager::AddScene("Empty", [](rn::Scene&) {});
    std::vector<std::string> keptListening;
    for (const char* scene : {"MenuScene", "GameScene", "MenuScene"}) {
        rn::SceneManager::LoadScene(scene);
        RunFrames(3);
        const std::vector<std::string> inScene = SlotsWithHandlers();
        rn::SceneManager::LoadScene("Empty");
        RunFrames(1);
        if (keptListening.empty()) {
            keptListening = SlotsWithHandlers();
        }
        EXPECT_NE(inScene, keptListening) << scene << " listens to more than the kept managers";
        EXPECT_EQ(SlotsWithHandlers(), keptListening) << "after leaving " << scene;
    }
    ASSERT_FALSE(rn::World::Get().PersistentScene().GetRootGameObjects().empty());
    for (rn::GameObject* kept : rn::World::Get().PersistentScene().GetRootGameObjects()) {
        rn::Destroy(kept);
    }
    RunFrames(1);
    EXPECT_THAT(SlotsWithHandlers(), ::testing::IsEmpty());
}

TEST_F(EventHub, EverySlotIsEmptyAfterAnEngineReset) {
    rn::SceneManager::AddScene("GameScene", BuildGameScene);
    rn::SceneManager::LoadScene("GameScene");
    RunFrames(3);
    ASSERT_THAT(SlotsWithHandlers(), ::testing::Not(::testing::IsEmpty()));
    rn::Engine::Get().Reset();
    EXPECT_THAT(SlotsWithHandlers(), ::testing::IsEmpty());
}

}  // namespace
