#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <vector>

#include "GameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/frame/EventConnections.h"
#include "game/frame/EventSender.h"
#include "game/frame/Ipusher.h"
#include "game/frame/GameLayers.h"

namespace rn::test {

// Stands in for the ninja or its kunai: what sets props off.
class TestPusher : public Component, public Ipusher {};

struct Noise {
    glm::vec3 position;
    float distance;
};

// What the props said: sound requests and noises, in the order they were raised.
struct PropEvents {
    std::vector<SoundTipe> sounds;
    std::vector<Noise> noises;
    std::vector<char> order;  // 's' for a sound, 'n' for a noise
    void Sound(SoundTipe soundTipe) {
        sounds.push_back(soundTipe);
        order.push_back('s');
    }
    void Position(glm::vec3 position, float distance) {
        noises.push_back({position, distance});
        order.push_back('n');
    }
    void Clear() { *this = PropEvents(); }
};

// A headless field: a flat ground with its top at y = 0 and a ninja-sized body to move about.
class PropsFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        GameObject* ground = GameObject::Create("Ground");
        ground->SetLayer(Layer::Ground);
        ground->transform().SetPosition({0.0f, -0.5f, 0.0f});
        ground->AddComponent<BoxCollider>().SetSize({40.0f, 1.0f, 40.0f});
        hearing.Connect(EventSender::receiveUISound, &events, &PropEvents::Sound);
        hearing.Connect(EventSender::receivePosition, &events, &PropEvents::Position);
    }
    void TearDown() override {
        hearing.DisconnectAll();
        GameFixture::TearDown();
    }

    // A body like the ninja's: kinematic, with a trigger capsule-sized ball, standing at `position`.
    template <class Marker = TestPusher>
    static GameObject& MakeBody(const char* name, const glm::vec3& position) {
        GameObject* body = GameObject::Create(name);
        body->transform().SetPosition(position);
        body->AddComponent<Rigidbody>().SetKinematic(true);
        auto& ball = body->AddComponent<SphereCollider>();
        ball.SetRadius(0.35f);
        ball.SetCenter({0.0f, 0.8f, 0.0f});
        ball.SetTrigger(true);
        body->AddComponent<Marker>();
        return *body;
    }

    // Moves a body and lets physics see it there.
    static void MoveTo(GameObject& body, const glm::vec3& position) {
        body.transform().SetPosition(position);
        RunFrames(2);
    }

    static void RunFor(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

    // Which way a searchlight faces, in degrees about the vertical axis (0 faces +z, 90 faces +x).
    static float Yaw(const Transform& transform) {
        const glm::vec3 forward = transform.forward();
        return glm::degrees(std::atan2(forward.x, forward.z));
    }

    PropEvents events;
    EventConnections hearing;
};

}  // namespace rn::test
