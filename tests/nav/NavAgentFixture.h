/*
 * Gives navigation tests a field to place agents on, a way to step the engine until something
 * happens, and lists of logged problems to check. Agents are made as children of the field, and
 * tests then advance frames until a condition such as Standing holds.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "NavTestGeometry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"

namespace rn::test {

// An engine with one navigation surface and a record of the warnings and errors logged.
class NavAgentFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SetStderrLevel(LogLevel::Error);
        // The hook captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed. Lines logged during the base SetUp come too early to be recorded.
        hook_ = AddLogHook([this](const LogLine& line) {
            if (line.level != LogLevel::Info) {
                (line.level == LogLevel::Warning ? warnings : errors).push_back(line.text);
            }
        });
        field = GameObject::Create("field");
        surface = &field->AddComponent<NavMeshSurface>();
    }
    void TearDown() override {
        RemoveLogHook(hook_);
        SetStderrLevel(LogLevel::Info);
        EngineFixture::TearDown();
    }

    NavMeshAgent& MakeAgent(const glm::vec3& position, const std::string& name = "guard") {
        GameObject* body = GameObject::Create(name, &field->transform());
        // Placed before the agent is added, so the component never exists at the default position.
        body->transform().SetPosition(position);
        return body->AddComponent<NavMeshAgent>();
    }

    // Frames run until `done` holds (checked after each), or -1 if it never does.
    static int FramesUntil(const std::function<bool()>& done, int maxFrames = 60 * 30) {
        // Counting starts at 1, so a condition that already holds returns 1, not 0. The default
        // limit is 1800 frames.
        for (int frame = 1; frame <= maxFrames; ++frame) {
            RunFrames(1);
            if (done()) {
                return frame;
            }
        }
        return -1;
    }

    static bool Standing(const NavMeshAgent& agent) { return glm::length(agent.velocity()) < 0.01f; }

    GameObject* field = nullptr;
    NavMeshSurface* surface = nullptr;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;

private:
    int hook_ = 0;
};

}  // namespace rn::test
