#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "game/frame/EventConnections.h"

namespace rn {
class GameObject;
class Image;
class NavMeshAgent;
}  // namespace rn
class EnemyAnimationManager;
class EnemyController;
class EnemySoundManager;

// A guard's mind: every frame it stands, patrols back and forth, or runs to a noise it heard, and
// it runs the alert meter over the guard's head. The meter rises while the guard sees the ninja and
// falls when the ninja gets away or hides in smoke; a full meter loses the level.
class WarningSignal : public rn::Component {
public:
    enum class EmenyTipe { Idle, Patrol, Alarm };

    // A meter that has started always climbs past a quarter before distance alone can turn it back.
    static constexpr float kFillFloor = 0.25f;
    // A ninja just outside the stealth distance still keeps a rising meter rising.
    static constexpr float kEscapeMargin = 0.15f;

    // Set with the guard.
    rn::Ref<EnemyAnimationManager> enemyAnimation;
    rn::Ref<EnemySoundManager> enemySound;
    rn::Ref<EnemyController> enemyController;
    rn::Ref<rn::NavMeshAgent> agent;
    rn::Ref<rn::Image> image;      // the meter: its fill amount is the meter's value
    rn::Ref<rn::Image> rootImage;  // the frame behind the meter, shown while the guard is alerted
    float patrolDistance = 0.0f;
    float stopDist = 0.0f;  // how near a patrol end or a noise counts as reached
    float runSpeed = 0.0f;
    float moveSpeed = 0.0f;
    float currentFill = 0.0f;  // where the next meter run starts
    float fillSpeed = 0.0f;    // meter per second, up and down
    EmenyTipe tipe = EmenyTipe::Idle;

    rn::Ref<rn::GameObject> player;  // the object tagged "Player", once the ninja is placed
    float distToPlayer = 0.0f;
    EmenyTipe currentTipe = EmenyTipe::Idle;
    glm::vec3 startPos{0.0f};
    glm::vec3 patrolDirection{0.0f};  // the far end of the patrol leg, behind the guard
    glm::vec3 currentPoint{0.0f};
    bool stop = false;         // a meter run has ended and none is running
    bool moveForward = false;  // the next patrol leg leads back to startPos
    double resumeAt = 0.0;     // when the guard's pause at a patrol end or a noise is over
    rn::SequenceHandle currentUpFillSequence;
    rn::SequenceHandle currentDownFillSequence;

    // Runs to a noise heard closer than `blindDistance`.
    void FollowNoise(glm::vec3 pos, float blindDistance);
    void CurrentPlayerPosition();
    // When smoke ends near a guard whose meter has run and stopped, the meter starts again.
    void SmokeBombCancelled(bool smokeBombInstalled);
    void UpFill();
    void DownFill();

    // Where the guard's feet will be that many seconds from now if nothing new reaches him: his
    // walk, his pause at the end of it and the walk after are known.
    glm::vec3 ExpectedPositionIn(float seconds) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void SetEnemyBehaviour();
    void IdleBehaviour();
    void PatrolBehaviour();
    void AlarmBehaviour();
    // Stands for a while, then takes up the guard's own behaviour again, whatever it is doing then.
    rn::Sequence AlarmTimer();
    rn::Sequence UpFillSequence();
    rn::Sequence DownFillSequence();

    void StopMeter();
    void SetMeter(float value);
    float Meter() const;
    void ShowMeter(bool shown);
    // Infinite while there is no ninja to look at.
    float DistanceToPlayer() const;
    bool Reached(const glm::vec3& point) const;
    void ReleaseAgentAt(float speed);
    EventConnections subscriptions_;
};
