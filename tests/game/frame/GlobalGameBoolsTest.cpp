/*
 * Checks that GlobalGameBools puts the static flags back to their starting values when either of
 * two events is raised, and that it listens only while enabled. The tests move the flags away from
 * those values, raise the event and compare. The flags and event slots are static, so handler
 * counts are checked too: a handler left behind would go on acting after its component is gone.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"

namespace {

// Every flag set away from the value the reset gives it.
void SetEveryFlag() {
    // The reset sets this one to true, unlike the other flags it touches, so the value away from
    // it is false.
    GlobalGameBools::gameInTest = false;
    GlobalGameBools::pause = true;
    GlobalGameBools::gameIsOver = true;
    GlobalGameBools::invisible = true;
    GlobalGameBools::searchLightAlarm = true;
    GlobalGameBools::kunaiAbility = true;
    GlobalGameBools::smokeAbility = true;
    GlobalGameBools::infiniteAbility = true;
    GlobalGameBools::LevelListIsReady = true;
    GlobalGameBools::scrollListIsReady = true;
    GlobalGameBools::reInstantiatePlayer = true;
    GlobalGameBools::scrollIsFound = true;
    GlobalGameBools::playerOnSurface = true;
    GlobalGameBools::uiActive = true;
    GlobalGameBools::isMobilePlatform = true;
    GlobalGameBools::trainLevel = true;
    GlobalGameBools::opendScrollsNumber = 4;
}

void ExpectResetState() {
    EXPECT_TRUE(GlobalGameBools::gameInTest);
    EXPECT_FALSE(GlobalGameBools::pause);
    EXPECT_FALSE(GlobalGameBools::gameIsOver);
    EXPECT_FALSE(GlobalGameBools::invisible);
    EXPECT_FALSE(GlobalGameBools::searchLightAlarm);
    EXPECT_FALSE(GlobalGameBools::kunaiAbility);
    EXPECT_FALSE(GlobalGameBools::smokeAbility);
    EXPECT_FALSE(GlobalGameBools::infiniteAbility);
    EXPECT_FALSE(GlobalGameBools::LevelListIsReady);
    EXPECT_FALSE(GlobalGameBools::scrollListIsReady);
    EXPECT_FALSE(GlobalGameBools::reInstantiatePlayer);
    EXPECT_FALSE(GlobalGameBools::playerOnSurface);
    EXPECT_FALSE(GlobalGameBools::uiActive);
    // Chosen before the level or given by the device: the reset keeps them.
    EXPECT_TRUE(GlobalGameBools::scrollIsFound);
    EXPECT_TRUE(GlobalGameBools::isMobilePlatform);
    EXPECT_TRUE(GlobalGameBools::trainLevel);
    EXPECT_EQ(GlobalGameBools::opendScrollsNumber, 4);
}

// The parameter is the address of a static slot, so the handlers are added to and counted on the
// very slot the test raises.
class GlobalGameBoolsFlags : public rn::test::EngineFixture,
                             public ::testing::WithParamInterface<EventSlot<>*> {};

TEST_P(GlobalGameBoolsFlags, EnabledComponentResetsTheFlagsOnTheEvent) {
    auto& flags = rn::GameObject::Create("GlobalGameBools")->AddComponent<GlobalGameBools>();
    SetEveryFlag();
    GetParam()->Raise();
    ExpectResetState();

    flags.SetEnabled(false);
    // The first raise has already reset the flags, so they are set again; otherwise an unwanted
    // second reset would change nothing that could be seen.
    SetEveryFlag();
    GetParam()->Raise();
    EXPECT_FALSE(GlobalGameBools::gameInTest) << "a disabled component no longer resets";
    EXPECT_TRUE(GlobalGameBools::pause);
    EXPECT_EQ(GetParam()->HandlerCount(), 0u);

    // On, off and on again: if switching off left a handler behind or switching on added two, the
    // count would be above 1.
    flags.SetEnabled(true);
    flags.SetEnabled(false);
    flags.SetEnabled(true);
    EXPECT_EQ(GetParam()->HandlerCount(), 1u) << "enabled again, it listens once";
    GetParam()->Raise();
    ExpectResetState();
}

INSTANTIATE_TEST_SUITE_P(Events, GlobalGameBoolsFlags,
                         ::testing::Values(&EventSender::levelReady, &EventSender::updateData),
                         [](const auto& info) {
                             // The slots have no name of their own, so the test's name is chosen
                             // by comparing addresses.
                             return info.param == &EventSender::levelReady ? "levelReady" : "updateData";
                         });

using FlagsLifecycle = rn::test::EngineFixture;

TEST_F(FlagsLifecycle, DestroyedComponentLeavesNoHandlerBehind) {
    auto* object = rn::GameObject::Create("GlobalGameBools");
    object->AddComponent<GlobalGameBools>();
    EXPECT_EQ(EventSender::levelReady.HandlerCount(), 1u);
    rn::Destroy(object);
    // The handler counts are read after a frame has run, which gives the engine the chance to
    // finish the destruction.
    RunFrames(1);
    EXPECT_EQ(EventSender::levelReady.HandlerCount(), 0u);
    EXPECT_EQ(EventSender::updateData.HandlerCount(), 0u);
}

}  // namespace
