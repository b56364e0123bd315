/*
 * Puts the physics world into the engine's frame loop for the length of a test and offers short
 * helpers to build colliders and bodies. A test places an object, adds shapes to it, and then
 * queries at once or advances by a fixed step.
 */
#pragma once

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace rn::test {

// An empty world with physics in the frame loop, and short ways to put shapes in it.
class PhysicsFixture : public EngineFixture {
protected:
    // The base sets up the engine first; physics is added to it afterwards.
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Get().AddSystem(PhysicsWorld::Get());
    }
    // Physics stays registered while the base tears down and is removed last.
    void TearDown() override {
        EngineFixture::TearDown();
        Engine::Get().RemoveSystem(PhysicsWorld::Get());
    }

public:
    // The position is in world space, and the object has no parent.
    static GameObject* Place(const std::string& name, const glm::vec3& position, int layer = 0) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(position);
        object->SetLayer(layer);
        return object;
    }
    // Takes full edge lengths: a size of 2 reaches 1 from the centre.
    static BoxCollider& AddBox(GameObject* object, const glm::vec3& size, bool trigger = false) {
        auto& box = object->AddComponent<BoxCollider>();
        box.SetSize(size);
        box.SetTrigger(trigger);
        return box;
    }
    static SphereCollider& AddSphere(GameObject* object, float radius, bool trigger = false) {
        auto& sphere = object->AddComponent<SphereCollider>();
        sphere.SetRadius(radius);
        sphere.SetTrigger(trigger);
        return sphere;
    }
    // Both flags are set explicitly, so a test does not depend on the component's defaults.
    static Rigidbody& AddBody(GameObject* object, bool kinematic, bool gravity = true) {
        auto& body = object->AddComponent<Rigidbody>();
        body.SetKinematic(kinematic);
        body.SetUseGravity(gravity);
        return body;
    }
    // Exactly one fixed step.
    static void Step() { RunFrames(1, Time::fixedDeltaTime); }
};

}  // namespace rn::test
