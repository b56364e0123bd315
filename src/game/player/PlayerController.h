#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ease.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/physics/RaycastHit.h"
#include "game/frame/AbilityTipe.h"
#include "game/frame/EventConnections.h"
#include "game/frame/Ipusher.h"
#include "game/frame/ScrollsName.h"
#include "game/frame/Sprite.h"
#include "game/player/DashForecast.h"
#include "game/player/DashSweep.h"

namespace rn {
class LineRenderer;
}  // namespace rn
class AttackManager;

// The ninja once placed: it turns to aim, dashes along its ricochet route leg by leg (one move a
// dash), throws kunai and drops smoke bombs, and freezes when the level is over.
class PlayerController : public rn::Component, public Ipusher {
public:
    static constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 kGuardYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    // In the training level every count is this.
    static constexpr int kTrainingCount = 100;
    // Below this height the ninja has fallen off the field and goes back to where it started.
    static constexpr float kFallHeight = -5.0f;
    // Farther than this from the smoke bomb, the ninja can be seen again.
    static constexpr float kSmokeReach = 1.0f;

    static inline rn::Ref<PlayerController> instance;

    rn::Ref<rn::LineRenderer> lineRenderer;
    std::vector<glm::vec3> hitPoints;
    rn::Ref<rn::GameObject> lineStartPoint;  // a child; the aim ray leaves along its forward axis
    std::uint32_t reflectLayer = 0;
    std::uint32_t notReflectLayer = 0;
    std::uint32_t kunaiLayer = 0;
    int maxReflections = 0;
    int maxJumps = 0;
    int jumpsCount = 0;
    int pointIndex = 0;
    int kunaiCount = 0;
    int smokeBombCount = 0;
    float moveSpeed = 0.0f;
    float maxLength = 0.0f;
    float rayLength = 0.0f;
    float rotationSpeedMob = 0.0f;
    float rotationSpeedPC = 0.0f;
    float currentRotationSpeed = 0.0f;
    bool isMoving = false;
    bool verticalMoving = false;
    bool playerIsTrapped = false;
    rn::Ease easeType = rn::Ease::InOutSine;
    AbilityTipe currentAbility = AbilityTipe::Attack;
    rn::RaycastHit hit;  // read only right after the cast that filled it
    rn::Ray ray;
    glm::vec3 startPosition{0.0f};
    glm::vec3 kunaiTarget{0.0f};
    glm::vec3 bombPosition{0.0f};
    glm::quat targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
    // What the aimed dash will do, worked out each aiming frame after the route.
    DashForecast forecast;

    // Handlers of the hub's events.
    void SetUpCurrentAbility(AbilityTipe ability, Sprite icon);
    void StopMove(bool win, std::string reason);
    // Ends the dash unless `ready` (the ground was found again); spends the move.
    void ReadyToMove(bool ready);
    void CanMove(bool kunaiInFlight);
    void IsTrapped();

    void LoadPlayerCharacteristics();
    // Refills the counts from the record after a scroll purchase (not in training).
    void UpdateAbilityInfo();
    // Starts the dash, or its next leg.
    void StartMove();
    // Turns toward the point of the ground plane under the pointer.
    void RotatePlayerMouse();

    // The aim computations, once per aiming frame: the dash route and the kunai's aim point.
    void ReflectRay();
    void KunaiRay();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnScrollUpdated(ScrollsName scroll);
    void UseAbility();
    void ThrowSmokeBomb();
    void ThrowKunai();
    void Aim();
    // The point to turn to when the pointer is over a live guard's body.
    std::optional<glm::vec3> GuardUnderPointer(const rn::Ray& pointerRay) const;
    void LevelLineStartPoint();
    void ShowLine(bool shown);
    void ColorLine(const glm::vec4& color);
    void AddLinePoint(const glm::vec3& point);
    // The route's last leg when no wall is left within reach: open space, or a guard or obstacle.
    void EndRouteInOpenSpace(int reflectionsUsed);
    void ForecastDash();
    // The line stops where the dash will stop when a trap or the ground's edge comes first.
    void CutLineAtForecastEnd();
    // Applies the dash's rules to the stretch run since the last frame: guards the blade reaches
    // are struck, and a trap or the ground's edge stops the ninja just where it is met.
    void FollowLeg();
    void StrikeAlong(const Stretch& stretch);
    // Held where a trap was met until the trap has bitten (or the ground's loss ended the dash).
    rn::Sequence WaitForTheStop();

    // The frame the ninja was last put on the field: the press that placed it is not also a dash.
    std::uint64_t placedFrame_ = 0;
    std::optional<DashBody> dashBody_;
    rn::Ref<AttackManager> blade_;
    std::vector<EnemyController*> inReach_;
    // The leg being run: where it started, which way, and how much of it has been looked at.
    glm::vec3 legStart_{0.0f};
    glm::vec3 legDirection_{0.0f, 0.0f, 1.0f};
    float legCovered_ = 0.0f;
    EventConnections subscriptions_;
};
