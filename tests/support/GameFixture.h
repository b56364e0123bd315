#pragma once

#include "EngineFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/NullRenderer.h"
#include "game/frame/GlobalGameBools.h"
#include "game/save/SaveController.h"

namespace rn::test {

// A headless game: input, physics and the null renderer in the loop, a fresh save record and the
// shared flags as the program starts with them.
class GameFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        InputSystem::Get().Reset();
        InputSystem::Get().SetScreenSize(1280, 720);
        Engine::Get().AddSystem(InputSystem::Get());
        Engine::Get().AddSystem(PhysicsWorld::Get());
        Engine::Get().AddSystem(renderer_);
        ResetGameState();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Engine::Get().RemoveSystem(renderer_);
        ResetGameState();
    }

public:
    // The record and the shared flags as the program starts with them.
    static void ResetGameState() {
        SaveController::saveObject = SaveObject();
        GlobalGameBools::SetUpBools();
        GlobalGameBools::scrollIsFound = false;
        GlobalGameBools::isMobilePlatform = false;
        GlobalGameBools::trainLevel = false;
        GlobalGameBools::opendScrollsNumber = 0;
    }

private:
    NullRenderer renderer_;
};

}  // namespace rn::test
