#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace rn::test {

constexpr float kFrame = 1.0f / 60.0f;

// Starts every test from an empty world at time zero and leaves one behind.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override { Engine::Get().Reset(); }
    void TearDown() override { Engine::Get().Reset(); }

    static void RunFrames(int count, float frameSeconds = kFrame) {
        for (int i = 0; i < count; ++i) {
            Engine::Get().Tick(frameSeconds);
        }
    }
};

}  // namespace rn::test
