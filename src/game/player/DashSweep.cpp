/*
 * Answers geometric questions about one straight stretch of a dash: which guards the blade
 * reaches, where the body touches a trap and where the ground stops. DashBody::Of reads the
 * ninja's measures from his components, and the other functions work on those numbers without
 * moving anything. Guards and traps are first gathered by a coarse ball query, then tested one by
 * one with StrikeClearance or FirstTouch. The sums rely on a level direction of unit length, so
 * that positions along the stretch are plain distances.
 */
#include "game/player/DashSweep.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "game/enemies/ElectricTrap.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/Trap.h"
#include "game/player/AttackManager.h"
#include "game/player/CheckSurfaceBoundary.h"
#include "game/frame/GameLayers.h"

namespace {

// Shapes that touch this closely count as touching, as they do for the physics' triggers.
constexpr float kTouch = 1e-3f;
// Searches along a stretch stop once they have the distance this closely.
constexpr float kPrecision = 1e-4f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Added to the distance of the first touch, so the reported stop lies slightly past the contact.
constexpr float kIntoTheTrap = 0.01f;
constexpr std::uint32_t kTrapMask = Bit(Layer::Trap);

struct Span {
    float low;
    float high;
};

// Spans that share only an end point overlap too.
bool Overlap(const Span& a, const Span& b) {
    return a.low <= b.high && b.low <= a.high;
}

// A ball around the stretch's feet positions, widened by `reach`.
void NearTheStretch(const Stretch& stretch, float reach, std::uint32_t mask,
                    std::vector<rn::Collider*>& found) {
    // A stretch from 2 to 10 with a reach of 1 gives a ball of radius 5 around the point at 6. It
    // takes in more than the swept shape, so callers must test each collider again.
    const float half = (stretch.to - stretch.from) / 2.0f;
    rn::Physics::OverlapSphere(stretch.At(stretch.from + half), half + reach, found, mask);
}

// How far the upright body at `feet` is from the collider, measured where both stand in height.
float BodyDistance(const DashBody& body, const glm::vec3& feet, const rn::Collider& collider) {
    const rn::Aabb box = collider.bounds();
    const float low = std::max(feet.y + body.bodyLow, box.min().y);
    const float high = std::min(feet.y + body.bodyHigh, box.max().y);
    // Picks the height on the body's core line that faces the collider: the middle of the heights
    // they share, or the end of the line nearer to it when they share none.
    const float height =
        low <= high ? (low + high) / 2.0f
                    : (box.min().y > feet.y + body.bodyHigh ? feet.y + body.bodyHigh : feet.y + body.bodyLow);
    const glm::vec3 core{feet.x, height, feet.z};
    // Zero means touching and a negative value overlapping: a core point 0.5 away with a radius of
    // 0.3 leaves 0.2.
    return glm::distance(collider.ClosestPoint(core), core) - body.bodyRadius;
}

// The first distance along the stretch where the body touches the collider. Distance to a convex
// shape along a straight line has one valley, so the closest approach is found first and the
// touch is then searched between the start and it.
std::optional<float> FirstTouch(const DashBody& body, const Stretch& stretch, const rn::Collider& collider) {
    const auto gap = [&](float at) { return BodyDistance(body, stretch.At(at), collider); };
    if (gap(stretch.from) <= kTouch) {
        return stretch.from;
    }
    float low = stretch.from;
    float high = stretch.to;
    while (high - low > kPrecision) {
        // Of two inner points, the one with the larger gap cannot have the valley on its outer
        // side, so that third is dropped.
        const float a = low + (high - low) / 3.0f;
        const float b = high - (high - low) / 3.0f;
        if (gap(a) < gap(b)) {
            high = b;
        } else {
            low = a;
        }
    }
    float closest = (low + high) / 2.0f;
    if (gap(closest) > kTouch) {
        return std::nullopt;
    }
    // From here on `closest` is a place that touches and `low` one that does not, so the halving
    // closes in on the first contact.
    low = stretch.from;
    while (closest - low > kPrecision) {
        const float middle = (low + closest) / 2.0f;
        if (gap(middle) <= kTouch) {
            closest = middle;
        } else {
            low = middle;
        }
    }
    return closest;
}

bool ProbeOnGround(const DashBody& body, const Stretch& stretch, float at) {
    const glm::vec3 ahead = stretch.direction * body.probe.z;
    // Turns the probe's local offset into the direction of travel, as if the ninja already faced
    // that way. For a run along +z the side vector is +x, which leaves the offset as it is.
    const glm::vec3 side = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), stretch.direction) * body.probe.x;
    const glm::vec3 from = stretch.At(at) + ahead + side + glm::vec3(0.0f, body.probe.y, 0.0f);
    rn::RaycastHit hit;
    return rn::Physics::Raycast(rn::Ray(from, {0.0f, -1.0f, 0.0f}), hit, body.probeLength, body.probeMask);
}

}  // namespace

std::optional<DashBody> DashBody::Of(const rn::GameObject& ninja) {
    const auto* strikeManager = ninja.GetComponentInChildren<AttackManager>();
    const auto* strike =
        strikeManager ? strikeManager->gameObject().GetComponent<rn::BoxCollider>() : nullptr;
    const auto* capsule = ninja.GetComponent<rn::CapsuleCollider>();
    const auto* probe = ninja.GetComponent<CheckSurfaceBoundary>();
    const rn::GameObject* probePoint = probe ? probe->point.Get() : nullptr;
    // Blade box, capsule and probe point are all needed; without one of them there is no body to
    // forecast with.
    if (!strike || !capsule || !probePoint) {
        return std::nullopt;
    }
    DashBody body;
    // Adding the two offsets is exact only while the blade's object is a direct child of the
    // ninja, neither turned nor scaled.
    body.strikeCenter = strike->transform().localPosition() + strike->center();
    body.strikeHalfSize = strike->size() / 2.0f;
    body.bodyRadius = capsule->radius();
    // These are the centres of the capsule's round ends: height 2, radius 0.5 and centre 1 give
    // 0.5 and 1.5. The maximum makes a capsule no taller than it is wide a single point.
    const float halfSegment = std::max(0.0f, capsule->height() / 2.0f - capsule->radius());
    body.bodyLow = capsule->center().y - halfSegment;
    body.bodyHigh = capsule->center().y + halfSegment;
    body.probe = probePoint->transform().localPosition();
    body.probeLength = probe->rayLength;
    body.probeMask = probe->ground;
    return body;
}

// The gap between the swept blade and an upright guard, where zero or less means that he is
// struck. Height only decides whether a blow is possible; the gap itself is measured on the
// ground.
float StrikeClearance(const DashBody& body, const Stretch& stretch, const glm::vec3& guardFeet,
                      float guardRadius, float guardHeight) {
    const float feetY = stretch.start.y;
    const Span strikeHeights{feetY + body.strikeCenter.y - body.strikeHalfSize.y,
                             feetY + body.strikeCenter.y + body.strikeHalfSize.y};
    if (!Overlap(strikeHeights, {guardFeet.y, guardFeet.y + guardHeight})) {
        return kInfinity;
    }
    // In the stretch's own frame the swept volume is a rectangle on the ground.
    const glm::vec3 across = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), stretch.direction);
    const glm::vec3 offset = guardFeet - stretch.start;
    const float along = glm::dot(offset, stretch.direction) - body.strikeCenter.z;
    const float side = glm::dot(offset, across) - body.strikeCenter.x;
    const float beyondSide = std::max(0.0f, std::abs(side) - body.strikeHalfSize.x);
    // With a stretch from 0 to 4, a blade half depth of 0.5 and a guard 5 along, he is 0.5 past
    // the end. If he is not off to the side, a radius of 0.4 leaves a gap of about 0.1.
    const float beyondEnds = std::max(
        {0.0f, stretch.from - body.strikeHalfSize.z - along, along - stretch.to - body.strikeHalfSize.z});
    return std::hypot(beyondSide, beyondEnds) - guardRadius - kTouch;
}

float StrikeClearance(const DashBody& body, const Stretch& stretch, const EnemyController& guard) {
    const auto* capsule = guard.gameObject().GetComponent<rn::CapsuleCollider>();
    if (!capsule) {
        return kInfinity;
    }
    // Takes the guard's place from his collider's bounds, so a capsule set off from his own
    // position is still measured correctly.
    const rn::Aabb box = capsule->bounds();
    const glm::vec3 centre = (box.min() + box.max()) / 2.0f;
    return StrikeClearance(body, stretch, {centre.x, box.min().y, centre.z}, capsule->radius(),
                           box.max().y - box.min().y);
}

void GuardsInReach(const DashBody& body, const Stretch& stretch, std::vector<EnemyController*>& found) {
    found.clear();
    static thread_local std::vector<rn::Collider*> near;
    // Covers the blade box's corner and its offset from the feet in whatever direction, plus one
    // unit to spare.
    const float reach = glm::length(glm::vec2(body.strikeHalfSize.x, body.strikeHalfSize.z)) +
                        glm::length(glm::vec2(body.strikeCenter.x, body.strikeCenter.z)) + 1.0f;
    NearTheStretch(stretch, reach, Mask::Enemy, near);
    for (rn::Collider* collider : near) {
        auto* guard = collider->gameObject().GetComponent<EnemyController>();
        // The search through `found` keeps a guard with several colliders from being entered
        // twice.
        if (guard && !guard->Defeat && StrikeClearance(body, stretch, *guard) <= 0.0f &&
            std::find(found.begin(), found.end(), guard) == found.end()) {
            found.push_back(guard);
        }
    }
}

std::optional<TrapStop> FirstStoppingTrap(const DashBody& body, const Stretch& stretch, bool gridsLive) {
    static thread_local std::vector<rn::Collider*> near;
    NearTheStretch(stretch, body.bodyRadius + kTouch, kTrapMask, near);
    std::optional<TrapStop> first;
    for (rn::Collider* collider : near) {
        rn::GameObject& object = collider->gameObject();
        std::optional<TrapStop::Kind> kind;
        // A bear trap already activated stops nobody, and grids count only while `gridsLive`
        // holds.
        if (const auto* bear = object.GetComponent<Trap>();
            bear && bear->trupTipe == Trap::TrupTipe::TrapBear && !bear->isActivated) {
            kind = TrapStop::Kind::BearTrap;
        } else if (const auto* electric = object.GetComponent<ElectricTrap>();
                   gridsLive && electric &&
                   electric->electricTrapTipe == ElectricTrap::ElectricTrapTipe::TrapPlayer) {
            kind = TrapStop::Kind::Grid;
        }
        if (!kind) {
            continue;
        }
        const std::optional<float> at = FirstTouch(body, stretch, *collider);
        // first->at already includes the extra depth, so it is added on this side too; at equal
        // distances the trap found first stays.
        if (at && (!first || *at + kIntoTheTrap < first->at)) {
            first = TrapStop{*kind, *at + kIntoTheTrap, &object};
        }
    }
    return first;
}

// Results come in the order of the physics query, not by distance, so a caller that needs the
// first one has to sort them.
void SetOffOnTheWay(const DashBody& body, const Stretch& stretch, std::vector<SetOff>& found) {
    found.clear();
    static thread_local std::vector<rn::Collider*> near;
    NearTheStretch(stretch, body.bodyRadius + kTouch, kTrapMask, near);
    for (rn::Collider* collider : near) {
        rn::GameObject& object = collider->gameObject();
        const auto* bomb = object.GetComponent<Trap>();
        const auto* power = object.GetComponent<ElectricTrap>();
        const bool isBomb = bomb && bomb->trupTipe == Trap::TrupTipe::Bomb;
        // A switch already running cannot be set off again; its shock enters the forecast through
        // ShocksRunning.
        const bool isSwitch = power && power->electricTrapTipe == ElectricTrap::ElectricTrapTipe::TrapEnemy &&
                              !power->isActivated;
        if (!isBomb && !isSwitch) {
            continue;
        }
        if (const std::optional<float> at = FirstTouch(body, stretch, *collider)) {
            found.push_back({&object, *at, isSwitch});
        }
    }
}

std::optional<float> GroundEnds(const DashBody& body, const Stretch& stretch) {
    // The probe is asked at every step mark inside the stretch and at its end.
    float grounded = stretch.from;
    // Marks are multiples of the step counted from the stretch's start, not from stretch.from:
    // with a step of 0.1 and a start at 0.25, the first is 0.3.
    float at = std::ceil(stretch.from / kProbeStep) * kProbeStep;
    while (true) {
        const float sample = std::min(at, stretch.to);
        if (!ProbeOnGround(body, stretch, sample)) {
            // The edge lies between the last sample with ground and this one. If the first sample
            // already fails, `grounded` is still stretch.from, and the result falls between that
            // and the sample.
            float low = grounded;
            float high = sample;
            while (high - low > kPrecision) {
                const float middle = (low + high) / 2.0f;
                if (ProbeOnGround(body, stretch, middle)) {
                    low = middle;
                } else {
                    high = middle;
                }
            }
            // Returns the side of the edge without ground, so the stop is where the probe has
            // already lost it.
            return high;
        }
        // The stretch's own end was the last sample and still had ground, so nothing cuts the run
        // here.
        if (sample >= stretch.to) {
            return std::nullopt;
        }
        grounded = sample;
        at += kProbeStep;
    }
}
