/*
 * Runs a guard's movement and his alert meter side by side. Update acts on currentTipe: patrol and
 * alarm steer the agent to currentPoint, then drop to idle and start AlarmTimer, which brings back
 * the guard's own tipe. The meter is a rising and a falling sequence that hand over to each other,
 * with currentFill carrying the value across. Noises, the ninja's placement and the end of smoke
 * arrive as events. Start has to set both patrol ends before Update uses them.
 */
#include "game/enemies/WarningSignal.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/ui/Image.h"
#include "game/enemies/EnemyAnimationManager.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/EnemySoundManager.h"
#include "game/enemies/FaceTowards.h"
#include "game/frame/EventSender.h"
#include "game/frame/GameLayers.h"
#include "game/frame/GlobalGameBools.h"
#include "game/save/SaveController.h"

namespace {

// ExpectedPositionIn looks only one walk ahead because this pause outlasts a dash, so a much
// shorter delay would make its forecast wrong.
constexpr float kReturnDelay = 5.0f;
// Slower than this, a guard's agent is standing.
constexpr float kWalking = 0.05f;

float StealthDistance() {
    return SaveController::saveObject.stealthDistance;
}

}  // namespace

void WarningSignal::OnEnable() {
    subscriptions_.Connect(EventSender::receivePosition, this, &WarningSignal::FollowNoise);
    subscriptions_.Connect(EventSender::playerInstalled, this, &WarningSignal::CurrentPlayerPosition);
    subscriptions_.Connect(EventSender::smokeBombInstalled, this, &WarningSignal::SmokeBombCancelled);
}

void WarningSignal::OnDisable() {
    subscriptions_.DisconnectAll();
}

void WarningSignal::Start() {
    moveForward = false;
    currentTipe = tipe;
    startPos = transform().position();
    // With the guard at the origin, a forward of (0, 0, 1) and a distance of 4, the far end is (0,
    // 0, -4). moveForward is false, so he goes there first.
    patrolDirection = transform().position() - transform().forward() * patrolDistance;
    rootImage->SetEnabled(false);
    currentFill = 0.0f;
}

void WarningSignal::Update() {
    SetEnemyBehaviour();
}

void WarningSignal::SetEnemyBehaviour() {
    if (enemyController->Defeat) {
        agent->isStopped = true;
        // Ends a running meter and a pending pause, so a defeated guard's meter cannot go on to
        // lose the level.
        StopAllSequences();
        SetEnabled(false);
        return;
    }
    switch (currentTipe) {
        case EmenyTipe::Idle:
            IdleBehaviour();
            break;
        case EmenyTipe::Patrol:
            PatrolBehaviour();
            break;
        case EmenyTipe::Alarm:
            AlarmBehaviour();
            break;
    }
}

void WarningSignal::IdleBehaviour() {
    agent->isStopped = true;
    enemyAnimation->EnemyWalk(false);
    enemyAnimation->EnemyRun(false);
}

void WarningSignal::PatrolBehaviour() {
    ReleaseAgentAt(moveSpeed);
    currentPoint = moveForward ? startPos : patrolDirection;
    enemyAnimation->EnemyWalk(true);
    agent->SetDestination(currentPoint);
    if (Reached(currentPoint)) {
        // The exact comparison works because currentPoint was copied from one of the two ends just
        // above. Arriving at the far end sets the flag for the way home, and arriving home clears
        // it.
        moveForward = currentPoint == patrolDirection;
        // Leaving Patrol keeps the arrival from being seen again next frame, which would start
        // another timer each time.
        currentTipe = EmenyTipe::Idle;
        StartSequence(AlarmTimer());
    }
}

void WarningSignal::AlarmBehaviour() {
    ReleaseAgentAt(runSpeed);
    enemyAnimation->EnemyWalk(false);
    enemyAnimation->EnemyRun(true);
    agent->SetDestination(currentPoint);
    if (Reached(currentPoint)) {
        enemyAnimation->EnemyRun(false);
        agent->isStopped = true;
        rootImage->SetEnabled(false);
        currentTipe = EmenyTipe::Idle;
        StartSequence(AlarmTimer());
    }
}

rn::Sequence WarningSignal::AlarmTimer() {
    resumeAt = rn::Time::time + kReturnDelay;
    co_await rn::Wait(kReturnDelay);
    currentTipe = tipe;
}

glm::vec3 WarningSignal::ExpectedPositionIn(float seconds) const {
    const glm::vec3 feet = transform().position();
    if (enemyController->Defeat) {
        return feet;
    }
    EmenyTipe doing = currentTipe;
    if (doing == EmenyTipe::Idle) {
        const float pause = static_cast<float>(resumeAt - rn::Time::time);
        // No pause left, a pause that outlasts the forecast, or a guard who only stands: he stays
        // put. Otherwise the pause is taken off, so 1.5 seconds ahead with 0.5 of pause left means
        // one second of walking.
        if (pause <= 0.0f || pause >= seconds || tipe == EmenyTipe::Idle) {
            return feet;
        }
        seconds -= pause;
        doing = tipe;
    }
    // One walk at most: the pause at its end is longer than any dash. A guard on his way keeps the
    // pace and heading his agent has now; one about to set off takes his own pace straight there.
    const bool running = doing == EmenyTipe::Alarm;
    const glm::vec3 point = running ? currentPoint : (moveForward ? startPos : patrolDirection);
    const glm::vec2 way = glm::vec2(point.x, point.z) - glm::vec2(feet.x, feet.z);
    // He stops stopDist short of the point. At 3 units away with a stopDist of 0.5, 2.5 are left:
    // a pace of 2 covers 2 in one second, but two seconds are capped at 2.5.
    const float left = glm::length(way) - stopDist;
    if (left <= 0.0f) {
        return feet;
    }
    glm::vec2 heading = way / glm::length(way);
    float pace = running ? runSpeed : moveSpeed;
    // After a pause the agent's velocity still belongs to the standing guard, so it counts only
    // when he is already on this walk.
    const glm::vec3 velocity = agent && doing == currentTipe ? agent->velocity() : glm::vec3(0.0f);
    if (const float now = glm::length(glm::vec2(velocity.x, velocity.z)); now > kWalking) {
        heading = glm::vec2(velocity.x, velocity.z) / now;
        pace = now;
    }
    const glm::vec2 step = heading * std::min(left, pace * seconds);
    return feet + glm::vec3(step.x, 0.0f, step.y);
}

void WarningSignal::FollowNoise(glm::vec3 pos, float blindDistance) {
    if (enemyController->Defeat || glm::distance(pos, transform().position()) >= blindDistance) {
        return;
    }
    enemySound->EnemyAhSound();
    // Only the target and the mode change here; the next Update lifts the agent's stop and sends
    // it off.
    currentPoint = pos;
    agent->speed = runSpeed;
    rootImage->SetEnabled(true);
    FaceTowards(transform(), pos);
    currentTipe = EmenyTipe::Alarm;
}

void WarningSignal::CurrentPlayerPosition() {
    player = rn::GameObject::FindWithTag(Tag::Player);
}

void WarningSignal::SmokeBombCancelled(bool smokeBombInstalled) {
    if (smokeBombInstalled) {
        return;
    }
    distToPlayer = DistanceToPlayer();
    if (distToPlayer < StealthDistance() && stop) {
        UpFill();
    }
}

void WarningSignal::UpFill() {
    StopMeter();
    // The new run starts from currentFill, so a restart in mid-run keeps the meter where it was.
    currentUpFillSequence = StartSequence(UpFillSequence());
}

void WarningSignal::DownFill() {
    StopMeter();
    currentDownFillSequence = StartSequence(DownFillSequence());
}

void WarningSignal::StopMeter() {
    StopSequence(currentUpFillSequence);
    StopSequence(currentDownFillSequence);
    currentUpFillSequence = {};
    currentDownFillSequence = {};
}

// Each run ends itself where it hands over to the other, so that only one ever runs, even when
// the handover comes in the run's very first step, before its starter has kept its handle.
rn::Sequence WarningSignal::UpFillSequence() {
    stop = false;
    SetMeter(currentFill);
    ShowMeter(true);
    enemySound->EnemyAhSound();
    for (;;) {
        distToPlayer = DistanceToPlayer();
        // The test comes before the rise, so a meter filled in this frame loses the level in the
        // next one, and an escape or smoke can still turn it back in between.
        if (Meter() >= 1.0f) {
            rn::LogWarning("Игрок обнаружен!");
            if (!GlobalGameBools::trainLevel) {
                EventSender::gameOver.Raise(false, "Alarm raised!");
            }
            stop = true;
            co_return;
        }
        SetMeter(Meter() + fillSpeed * rn::Time::deltaTime);
        // With a stealth distance of 5, the ninja must be beyond 5.15 and the meter above 0.25.
        // Smoke turns the meter back at any fill.
        const bool gotAway = Meter() > kFillFloor && distToPlayer > StealthDistance() + kEscapeMargin;
        if (gotAway || GlobalGameBools::invisible) {
            // Has to precede the handover: the new run clears the flag in its first step, and
            // setting it afterwards would mark a running meter as ended.
            stop = true;
            DownFill();
            co_return;
        }
        co_await rn::NextFrame();
    }
}

rn::Sequence WarningSignal::DownFillSequence() {
    stop = false;
    SetMeter(currentFill);
    for (;;) {
        distToPlayer = DistanceToPlayer();
        if (Meter() <= 0.0f) {
            rn::LogWarning("Игрок потерян!");
            ShowMeter(false);
            stop = true;
            co_return;
        }
        SetMeter(Meter() - fillSpeed * rn::Time::deltaTime);
        // No margin here: between the stealth distance and the escape margin a falling meter keeps
        // falling, so the two runs do not flip back and forth at the edge.
        if (distToPlayer < StealthDistance() && !GlobalGameBools::invisible) {
            stop = true;
            UpFill();
            co_return;
        }
        co_await rn::NextFrame();
    }
}

void WarningSignal::SetMeter(float value) {
    // The clamp keeps an overshoot from a long frame out of the stored value: 0.98 plus 0.05
    // becomes 1.
    image->SetFillAmount(std::clamp(value, 0.0f, 1.0f));
    currentFill = image->fillAmount();
}

float WarningSignal::Meter() const {
    return image->fillAmount();
}

void WarningSignal::ShowMeter(bool shown) {
    rootImage->SetEnabled(shown);
    image->SetEnabled(shown);
}

float WarningSignal::DistanceToPlayer() const {
    const rn::GameObject* ninja = player.Get();
    if (!ninja) {
        // Infinity fails each "near enough" test and passes the escape test, so without a ninja a
        // rising meter turns back once past the floor.
        return std::numeric_limits<float>::infinity();
    }
    return glm::distance(transform().position(), ninja->transform().position());
}

// Guards walk on the ground, so a point above it (a kunai's noise is at the height of its flight)
// counts as reached from below it.
bool WarningSignal::Reached(const glm::vec3& point) const {
    const glm::vec3 here = transform().position();
    return glm::distance(glm::vec2(here.x, here.z), glm::vec2(point.x, point.z)) <= stopDist;
}

void WarningSignal::ReleaseAgentAt(float speed) {
    // Idling and arriving leave the agent stopped, so a new destination alone would not move him.
    agent->isStopped = false;
    agent->speed = speed;
}
