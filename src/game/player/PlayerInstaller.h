#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Object.h"
#include "engine/physics/RaycastHit.h"
#include "game/frame/AdRewardTipe.h"
#include "game/frame/EventConnections.h"
#include "game/frame/EventSlot.h"

namespace rn {
class Camera;
class MeshRenderer;
struct InputActionContext;
}  // namespace rn

// Puts the ninja on the field: a pointer follows the finger or mouse over the ground, yellow
// where the ninja may stand and red where it may not, and "Action" drops the ninja there.
class PlayerInstaller : public rn::Component {
public:
    // What the blocked-layer ray last found.
    enum class WarningTipe { Enemy, Obstacle, Ground };

    static constexpr glm::vec4 kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    static constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
    // The ninja is dropped this far above the chosen spot and falls onto it.
    static constexpr float kDropHeight = 2.0f;
    static constexpr float kRayLength = 100.0f;

    // Set with the scene.
    rn::Ref<rn::Camera> gameCamera;
    rn::Template playerTemplate;
    rn::Template pointerTemplate;
    std::uint32_t groundLayer = 0;
    std::uint32_t trainLayer = 0;
    std::uint32_t blockedLayer = 0;

    glm::vec3 pointerPos{0.0f};
    rn::Ref<rn::GameObject> pointer;
    rn::Ref<rn::GameObject> player;
    rn::Ray ray;
    rn::RaycastHit hit;  // read only right after the cast that filled it
    rn::Ref<rn::MeshRenderer> mesh;
    bool canInst = false;
    WarningTipe warningTipe = WarningTipe::Enemy;

    // Nothing in the game raises these; the trail follower listens to them.
    static inline EventSlot<glm::vec3> PointInstalled;
    static inline EventSlot<> StartMoving;

    // For an interface button: asks for an advertisement that pays with a new start point.
    void RequestNewPlayerPosition();
    // Handler of awardIssuing: takes the ninja off the field and brings the pointer back.
    void ReInstantiatePlayer(AdRewardTipe reward);
    // Classifies the spot under the pointer: where it stands and whether the ninja may go there.
    void SetPointer();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void InstantiatePointer();
    void FollowPointer(const rn::InputActionContext& context);
    void InstantiatePlayer();
    static bool PointerOverInterface(glm::vec2 screenPoint);

    int touchPositionHandler_ = 0;
    EventConnections subscriptions_;
};
