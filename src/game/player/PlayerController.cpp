/*
 * Turns the player's input into aiming, dashes, kunai throws and smoke bombs. Update handles a
 * press first and aims only while isMoving is false, so that flag is the lock that dashes and
 * throws share. A dash runs leg by leg through hitPoints: StartMove starts a tween, FollowLeg
 * checks each new piece of the way for traps, ground edges and guards, and ReadyToMove charges the
 * jump and releases the lock through StopMove. Events from outside can also end a dash, so the
 * steps that finish one check isMoving first.
 */
#include "game/player/PlayerController.h"

#include <cmath>
#include <optional>

#include "engine/core/Time.h"
#include "engine/core/Tweens.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "game/enemies/EnemyController.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"
#include "game/frame/InputManager.h"
#include "game/player/AttackManager.h"
#include "game/save/SaveController.h"
#include "game/frame/GameLayers.h"

namespace {

constexpr glm::quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};
// A trap that has not bitten by then never will; the dash ends anyway.
constexpr int kTrapWaitFrames = 12;

// The player's actions; none before the input manager has made them.
std::optional<GameControls::PlayeractionmapActions> Controls() {
    if (!InputManager::GameControls) {
        return std::nullopt;
    }
    return InputManager::GameControls->Playeractionmap();
}

}  // namespace

void PlayerController::Awake() {
    // A second controller destroys its own object and leaves the live one registered. Once the
    // registered one is gone, the reference yields null and the next controller takes its place.
    if (const PlayerController* live = instance.Get(); live && live != this) {
        rn::Destroy(&gameObject());
        return;
    }
    instance = this;
}

void PlayerController::OnEnable() {
    // Remembered so that Update can ignore a press made in the same frame the ninja was enabled.
    placedFrame_ = rn::Time::frameCount;
    subscriptions_.Connect(EventSender::receiveAbility, this, &PlayerController::SetUpCurrentAbility);
    subscriptions_.Connect(EventSender::gameOver, this, &PlayerController::StopMove);
    subscriptions_.Connect(EventSender::receiveGroundLoss, this, &PlayerController::ReadyToMove);
    subscriptions_.Connect(EventSender::kunaiThrown, this, &PlayerController::CanMove);
    subscriptions_.Connect(EventSender::playerIsTrapped, this, &PlayerController::IsTrapped);
    subscriptions_.Connect(EventSender::updateScrollInfo, this, &PlayerController::OnScrollUpdated);
}

void PlayerController::OnDisable() {
    subscriptions_.DisconnectAll();
}

void PlayerController::Start() {
    startPosition = transform().position();
    // The shapes are read once here. If a part is lacking this stays empty, and the dash then runs
    // without looking for traps, edges or guards.
    dashBody_ = DashBody::Of(gameObject());
    blade_ = gameObject().GetComponentInChildren<AttackManager>();
    currentRotationSpeed = GlobalGameBools::isMobilePlatform ? rotationSpeedMob : rotationSpeedPC;
    LoadPlayerCharacteristics();
    if (!GlobalGameBools::reInstantiatePlayer) {
        // The path was cleared just above, so this sends 0 - 1 = -1. The cast comes before the
        // subtraction because an unsigned zero minus one would wrap to a huge number.
        EventSender::receiveHitPoint.Raise(static_cast<int>(hitPoints.size()) - 1, maxReflections);
        EventSender::receiveJump.Raise(jumpsCount, maxJumps);
    }
}

void PlayerController::LoadPlayerCharacteristics() {
    const SaveObject& record = SaveController::saveObject;
    maxReflections = record.maxReflections;
    moveSpeed = record.speed;
    maxLength = record.maxLength;
    isMoving = false;
    playerIsTrapped = false;
    hitPoints.clear();
    rayLength = maxLength;
    if (GlobalGameBools::trainLevel) {
        maxJumps = jumpsCount = kunaiCount = smokeBombCount = kTrainingCount;
    } else {
        kunaiCount = record.maxKunai;
        smokeBombCount = record.maxSmokeBomb;
        maxJumps = jumpsCount = record.jumps;
    }
}

// Sets the current counts back to the saved maxima, so whatever was spent so far is refilled. A
// training level keeps its own counts.
void PlayerController::UpdateAbilityInfo() {
    if (GlobalGameBools::trainLevel) {
        return;
    }
    const SaveObject& record = SaveController::saveObject;
    kunaiCount = record.maxKunai;
    smokeBombCount = record.maxSmokeBomb;
    maxJumps = jumpsCount = record.jumps;
}

void PlayerController::OnScrollUpdated(ScrollsName) {
    UpdateAbilityInfo();
}

void PlayerController::Update() {
    // While paused the clicks are the pause screen's, not the ninja's.
    if (GlobalGameBools::gameIsOver || GlobalGameBools::pause) {
        return;
    }
    const auto controls = Controls();
    const bool pressed =
        controls && controls->Action().WasPressedThisFrame() && rn::Time::frameCount != placedFrame_;
    // Handled before aiming, so the action uses the aim left by an earlier frame. A dash or a
    // throw sets isMoving, which also skips Aim below for the rest of this frame.
    if (pressed && !GlobalGameBools::uiActive && !isMoving) {
        UseAbility();
    }
    if (!isMoving) {
        Aim();
    }
    rn::Transform& body = transform();
    // Invisibility lasts only within kSmokeReach of the spot where the last bomb was set off;
    // stepping outside ends it at once.
    if (glm::distance(body.position(), bombPosition) > kSmokeReach) {
        GlobalGameBools::invisible = false;
    }
    if (body.position().y < kFallHeight) {
        body.SetPosition(startPosition);
    }
}

void PlayerController::UseAbility() {
    switch (currentAbility) {
        case AbilityTipe::SmokeBomb:
            ThrowSmokeBomb();
            break;
        case AbilityTipe::Knife:
            ThrowKunai();
            break;
        case AbilityTipe::Attack:
            StartMove();
            break;
    }
}

void PlayerController::ThrowSmokeBomb() {
    // A press while already invisible is refused like an empty stock, so no second bomb is spent
    // on the same cover.
    if (!GlobalGameBools::smokeAbility || smokeBombCount < 1 || GlobalGameBools::invisible) {
        EventSender::receiveUISound.Raise(SoundTipe::ErrorSound);
        return;
    }
    bombPosition = transform().position();
    smokeBombCount -= 1;
    EventSender::receiveAttackAnim.Raise();
    EventSender::smokeBombInstalled.Raise(true);
    EventSender::receiveUISound.Raise(SoundTipe::SmokeBombSound);
}

void PlayerController::ThrowKunai() {
    if (!GlobalGameBools::kunaiAbility) {
        EventSender::receiveUISound.Raise(SoundTipe::ErrorSound);
        return;
    }
    if (kunaiCount < 1) {
        EventSender::receiveUISound.Raise(SoundTipe::ErrorSound);
    } else {
        // Unlimited abilities spend no kunai, as the HUD's counter shows.
        if (!GlobalGameBools::infiniteAbility) {
            kunaiCount -= 1;
        }
        // Locks out aiming and further presses until the kunai's flight ends and raises
        // kunaiThrown with false, which CanMove answers by releasing the lock. The true raised
        // below passes through CanMove without effect.
        isMoving = true;
        ShowLine(false);
        EventSender::kunaiThrown.Raise(true);
        EventSender::receiveAttackAnim.Raise();
        EventSender::kunaiInstalled.Raise(kunaiTarget);
        EventSender::receiveUISound.Raise(SoundTipe::KunaiSound);
    }
    LevelLineStartPoint();
}

void PlayerController::Aim() {
    if (const auto controls = Controls()) {
        if (controls->RotatePlayerMouse().IsPressed() && !GlobalGameBools::uiActive) {
            RotatePlayerMouse();
        }
        // A fixed step per frame, on every platform.
        if (controls->RotatePlayerRight().IsPressed()) {
            transform().Rotate({0.0f, rotationSpeedPC, 0.0f});
        }
        if (controls->RotatePlayerLeft().IsPressed()) {
            transform().Rotate({0.0f, -rotationSpeedPC, 0.0f});
        }
    }
    switch (currentAbility) {
        case AbilityTipe::SmokeBomb:
            ShowLine(false);
            break;
        case AbilityTipe::Knife:
            KunaiRay();
            break;
        case AbilityTipe::Attack:
            ReflectRay();
            ForecastDash();
            LevelLineStartPoint();
            break;
    }
}

// Turns the ninja toward what the pointer ray meets: a live guard if there is one, otherwise the
// point on the horizontal plane at height zero.
void PlayerController::RotatePlayerMouse() {
    const rn::Camera* camera = rn::Camera::main();
    const auto controls = Controls();
    if (!camera || !controls) {
        return;
    }
    const rn::Ray pointerRay = camera->ScreenPointToRay(controls->TouchPosition().ReadValue<glm::vec2>());
    rn::Transform& body = transform();
    glm::vec3 toPoint;
    if (const std::optional<glm::vec3> guard = GuardUnderPointer(pointerRay)) {
        toPoint = *guard - body.position();
    } else {
        const rn::Plane field({0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
        float enter = 0.0f;
        // A ray that runs level, or would meet the plane only behind its origin, gives no point,
        // and the ninja keeps its facing.
        if (!field.Raycast(pointerRay, enter) || enter <= 0.0f) {
            return;
        }
        toPoint = pointerRay.GetPoint(enter) - body.position();
    }
    if (currentAbility == AbilityTipe::Attack) {
        toPoint.y = 0.0f;  // the dash only turns about the vertical
    }
    if (rn::Normalize(toPoint) == glm::vec3(0.0f)) {
        return;  // the pointer is on the ninja: no way to face
    }
    targetRotation = rn::LookRotation(toPoint, {0.0f, 1.0f, 0.0f});
    // Each frame covers a share of the turn that is left, so the turn slows as it nears the
    // target. At a speed of 10 and a frame of 0.02 s that share is 0.2: 90 degrees shrink to about
    // 72, then about 58.
    body.SetRotation(rn::Nlerp(body.rotation(), targetRotation, currentRotationSpeed * rn::Time::deltaTime));
}

std::optional<glm::vec3> PlayerController::GuardUnderPointer(const rn::Ray& pointerRay) const {
    // A guard's body stands in front of the ground behind him: pointing at him aims level at his
    // middle, where the line and the kunai meet him.
    rn::RaycastHit onGuard;
    // The mask limits the ray to the enemy layer, so objects on other layers do not hide a guard
    // from the pointer. A defeated guard counts as no guard, and the caller falls back to the
    // ground point.
    if (!rn::Physics::Raycast(pointerRay, onGuard, rn::Physics::kNoLimit, Mask::Enemy)) {
        return std::nullopt;
    }
    const auto* guard = onGuard.collider->gameObject().GetComponent<EnemyController>();
    if (!guard || guard->Defeat) {
        return std::nullopt;
    }
    const glm::vec3 middle = guard->transform().position();
    return glm::vec3(middle.x, transform().position().y, middle.z);
}

// Takes the up or down tilt off the line's starting point and keeps its other two angles. It
// writes only when there is a tilt to remove.
void PlayerController::LevelLineStartPoint() {
    rn::GameObject* start = lineStartPoint.Get();
    if (!start) {
        return;
    }
    const glm::vec3 angles = start->transform().eulerAngles();
    if (std::abs(angles.x) != 0.0f) {
        start->transform().SetEulerAngles({0.0f, angles.y, angles.z});
    }
}

// Starts one leg of the dash and is called again from that leg's completion for the next. The
// conditions are therefore tested before every leg, but the jump is charged only in ReadyToMove,
// so a single remaining jump still covers a path with several legs.
void PlayerController::StartMove() {
    if (jumpsCount <= 0 || !GlobalGameBools::playerOnSurface || hitPoints.empty()) {
        return;
    }
    isMoving = true;
    ShowLine(false);
    if (pointIndex >= static_cast<int>(hitPoints.size())) {
        return;
    }
    rn::Transform& body = transform();
    glm::vec3 target = hitPoints[pointIndex];
    if (!verticalMoving) {
        // Keeps the leg level at the ninja's own height, whatever height the hit point has.
        target.y = body.position().y;
        EventSender::receiveMoveAnim.Raise(true);
    }
    body.LookAt(target);
    // Constant speed sets the time: 6 units at a moveSpeed of 12 take 0.5 s.
    const float duration = glm::distance(body.position(), target) / moveSpeed;
    legStart_ = body.position();
    // Flattened, because FollowLeg measures progress along the ground. A purely vertical leg
    // leaves a zero direction, which FollowLeg takes as nothing to check.
    legDirection_ = rn::Normalize(glm::vec3(target.x - legStart_.x, 0.0f, target.z - legStart_.z));
    legCovered_ = 0.0f;
    EventSender::receiveStepSound.Raise(true);
    rn::Tweens::Move(body, target, duration)
        .SetEase(easeType)
        .OnUpdate([this] { FollowLeg(); })
        .OnComplete([this] {
            // With two hit points the index goes from 0 to 1 and the second leg starts; then it
            // reaches 2 and the dash ends.
            pointIndex += 1;
            if (pointIndex < static_cast<int>(hitPoints.size())) {
                StartMove();
            } else {
                ReadyToMove(false);
            }
        });
}

// Runs on every tween step and examines only the part of the leg covered since the last one, so a
// long frame skips nothing and no part is examined twice.
void PlayerController::FollowLeg() {
    if (playerIsTrapped) {
        ReadyToMove(false);
        return;
    }
    if (!dashBody_ || legDirection_ == glm::vec3(0.0f)) {
        return;
    }
    rn::Transform& body = transform();
    const float covered = glm::dot(body.position() - legStart_, legDirection_);
    // From 2.0 covered to 2.6 now, the stretch is 2.0 to 2.6. If the easing swings back to 1.9,
    // the maximum keeps it at 2.0 to 2.0 instead of letting it run backwards.
    Stretch stretch{legStart_, legDirection_, legCovered_, std::max(covered, legCovered_)};
    legCovered_ = stretch.to;
    const std::optional<TrapStop> trap = FirstStoppingTrap(*dashBody_, stretch);
    const std::optional<float> edge = GroundEnds(*dashBody_, stretch);
    std::optional<float> stop;
    // The nearer obstacle wins, and a tie goes to the trap. A trap at 2.3 before an edge at 2.5
    // stops the dash at 2.3; with the edge at 2.2 it stops there.
    if (trap && (!edge || trap->at <= *edge)) {
        stop = trap->at;
    } else if (edge) {
        stop = *edge;
    }
    if (stop) {
        // Guards beyond the stop must not be struck. The minimum is needed because a trap's
        // stopping distance lies a little past the first touch and can exceed the stretch: with an
        // end of 2.6 and a stop at 2.7, the strike ends at 2.6 while the body is set at 2.7.
        stretch.to = std::min(stretch.to, *stop);
    }
    StrikeAlong(stretch);
    // If isMoving was cleared during the strikes, the dash is already over and the body must not
    // be moved. The tween is killed before the body is placed, or it would carry the ninja on past
    // the stop.
    if (stop && isMoving) {
        rn::Tweens::Kill(gameObject());
        body.SetPosition(stretch.At(*stop));
        StartSequence(WaitForTheStop());
    }
}

void PlayerController::StrikeAlong(const Stretch& stretch) {
    AttackManager* blade = blade_.Get();
    if (!blade || !dashBody_) {
        return;
    }
    GuardsInReach(*dashBody_, stretch, inReach_);
    for (EnemyController* guard : inReach_) {
        // The strike needs the guard's capsule, so a guard without one is passed over.
        if (const auto* guardBody = guard->gameObject().GetComponent<rn::CapsuleCollider>()) {
            blade->Strike(*guard, *guardBody);
        }
    }
}

// Holds the stopped ninja until the trap reports through IsTrapped, something else ends the dash,
// or the thirteenth check finds neither. If the dash has ended meanwhile, the ReadyToMove below
// returns at once and no second jump is charged.
rn::Sequence PlayerController::WaitForTheStop() {
    int frames = 0;
    co_await rn::WaitUntil(
        [this, &frames] { return playerIsTrapped || !isMoving || ++frames > kTrapWaitFrames; });
    ReadyToMove(false);
}

void PlayerController::ReadyToMove(bool ready) {
    // Several paths lead here for the same dash: the last leg, a trap, the wait after a stop and
    // the ground loss event. Whichever comes first clears isMoving while jumps remain, so the
    // later ones charge nothing.
    if (ready || !isMoving) {
        return;
    }
    if (!GlobalGameBools::infiniteAbility) {
        jumpsCount -= 1;
        EventSender::receiveJump.Raise(jumpsCount, maxJumps);
    }
    // Leaving here keeps isMoving set, so Update neither aims nor accepts a press.
    if (jumpsCount < 1) {
        return;  // frozen: the level ends on the count
    }
    LevelLineStartPoint();
    ShowLine(true);
    pointIndex = 0;
    isMoving = false;
    rn::Transform& body = transform();
    const glm::vec3 angles = body.eulerAngles();
    // Facing a higher or lower target tilts the body; only that tilt is taken off, and the heading
    // stays.
    body.SetEulerAngles({0.0f, angles.y, angles.z});
    // Facing the way the ninja now faces, so the next aim starts from where the dash ended.
    if (rn::GameObject* start = lineStartPoint.Get()) {
        start->transform().SetLocalRotation(kNoRotation);
    }
    StopMove(false, std::string());
}

// Drops the movement state, the tween and the running effects without charging a jump. The game
// over event calls it directly, and ReadyToMove uses it as its last step; neither argument is
// read.
void PlayerController::StopMove(bool, std::string) {
    isMoving = false;
    playerIsTrapped = false;
    rn::Tweens::Kill(gameObject());
    EventSender::receiveMoveAnim.Raise(false);
    EventSender::receiveDustAnim.Raise(false);
    EventSender::receiveStepSound.Raise(false);
}

void PlayerController::SetUpCurrentAbility(AbilityTipe ability, Sprite) {
    currentAbility = ability;
}

void PlayerController::CanMove(bool kunaiInFlight) {
    if (!kunaiInFlight) {
        isMoving = false;
        ShowLine(true);
    }
}

void PlayerController::IsTrapped() {
    // Only a flag: the next FollowLeg or the wait after a stop sees it and ends the dash, and
    // StopMove clears it.
    playerIsTrapped = true;
    // Pulled into the trap's middle, the blade still reaches whoever stands by it.
    const glm::vec3 facing = transform().forward();
    // Both distances are zero, so the strike volume is tested at this one spot, turned to the
    // ninja's level facing.
    StrikeAlong(
        Stretch{transform().position(), rn::Normalize(glm::vec3(facing.x, 0.0f, facing.z)), 0.0f, 0.0f});
}

void PlayerController::ShowLine(bool shown) {
    if (rn::LineRenderer* line = lineRenderer.Get(); line && line->enabled() != shown) {
        line->SetEnabled(shown);
    }
}

void PlayerController::ColorLine(const glm::vec4& color) {
    if (rn::LineRenderer* line = lineRenderer.Get()) {
        line->material().SetColor(color);
    }
}

void PlayerController::AddLinePoint(const glm::vec3& point) {
    if (rn::LineRenderer* line = lineRenderer.Get()) {
        const int count = line->positionCount();
        // The line must grow before the new slot can be written: with 2 points the count becomes 3
        // and the point goes to index 2.
        line->SetPositionCount(count + 1);
        line->SetPosition(count, point);
    }
}
