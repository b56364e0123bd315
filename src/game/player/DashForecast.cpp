/*
 * Predicts a dash without moving anything, as passes over shared lists that Compute runs in a
 * fixed order. RunLegs lays out the legs, cuts them at traps and ground edges and notes the
 * strikes, with every guard taken as standing still. FollowWalkers then reworks the guards who
 * walk, StopAtTheAlarm may shorten the dash further, and ShockTheRest adds the guards that only a
 * power switch fells. Times on strikes and shocks are seconds from the start of the dash, so each
 * pass adds up the legs before the current one.
 */
#include "game/player/DashForecast.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/enemies/ElectricTrap.h"
#include "game/enemies/EnemyController.h"
#include "game/enemies/WarningSignal.h"
#include "game/frame/GameLayers.h"
#include "game/frame/GlobalGameBools.h"
#include "game/save/SaveController.h"

namespace {

// A walking guard's way is known, his footing to within this much: nearer calls are only likely.
constexpr float kWalkMargin = 0.45f;
// The dash is followed in steps this long when a guard walks.
constexpr float kTimeStep = 1.0f / 120.0f;
// Walking guards this far from the route may still reach it while the ninja runs.
constexpr float kWalkReach = 40.0f;
// Shorter legs are skipped, because a leg's direction comes from dividing by its length.
constexpr float kShortestLeg = 1e-4f;
// Seconds between a shock's fall and the blade's arrival too close to call.
constexpr float kRace = 0.1f;

// Gives the guard's WarningSignal only if he is expected to stand somewhere else after `seconds`;
// null means that he counts as standing.
const WarningSignal* Walker(const EnemyController& guard, float seconds) {
    const auto* mind = guard.gameObject().GetComponent<WarningSignal>();
    if (!mind) {
        return nullptr;
    }
    const glm::vec3 now = guard.transform().position();
    return glm::distance(mind->ExpectedPositionIn(seconds), now) > 1e-3f ? mind : nullptr;
}

}  // namespace

void DashForecast::Compute(const DashBody& body, const glm::vec3& feet, const std::vector<glm::vec3>& route,
                           float speed, rn::Ease ease) {
    legs_.clear();
    legEnds_.clear();
    strikes_.clear();
    walkedOff_.clear();
    shocked_.clear();
    shocks_.clear();
    setOff_.clear();
    end_ = End::RouteEnd;
    // Leg times are lengths divided by the speed, so without a positive one the lists stay empty
    // and the end stays RouteEnd.
    if (speed <= 0.0f) {
        return;
    }
    // Comes first because AddStrike weighs each blow against the shocks known so far.
    ShocksRunning(feet);
    RunLegs(body, feet, route, speed, ease);
    FollowWalkers(body, ease);
    // Follows the walkers, so that their late strikes are dropped as well.
    StopAtTheAlarm(body, ease);
    // Comes last, so a guard whose strike the alarm removed can still be listed as shocked.
    ShockTheRest();
}

// Handles one leg at a time: find where it stops, shorten it, then record what happens on the part
// that is left. It returns at the first stop, so later route points get no leg, and `clock` holds
// the time of the legs already finished.
void DashForecast::RunLegs(const DashBody& body, const glm::vec3& feet, const std::vector<glm::vec3>& route,
                           float speed, rn::Ease ease) {
    glm::vec3 from = feet;
    float clock = 0.0f;
    bool gridsLive = true;
    for (const glm::vec3& point : route) {
        const glm::vec3 to{point.x, feet.y, point.z};
        const float length = glm::distance(from, to);
        // A skipped point leaves `from` unchanged, so the next leg still starts where the last
        // real one ended.
        if (length < kShortestLeg) {
            continue;
        }
        // A leg of 6 units at speed 12 takes 0.5 seconds. Length and seconds stay those of the
        // whole leg even when stretch.to is cut, since the easing runs over the full distance.
        Leg leg{{from, (to - from) / length, 0.0f, length}, length, length / speed};
        SetOffOnTheWay(body, leg.stretch, onTheWay_);
        // The order by distance makes find_if return the first switch and lets the loop further
        // down break at the first trap past the stop.
        std::sort(onTheWay_.begin(), onTheWay_.end(),
                  [](const SetOff& a, const SetOff& b) { return a.at < b.at; });
        const auto powerCut = std::find_if(onTheWay_.begin(), onTheWay_.end(),
                                           [](const SetOff& touched) { return touched.powerSwitch; });
        std::optional<TrapStop> trap = FirstStoppingTrap(body, leg.stretch, gridsLive);
        // A switch touched before the grid turns the grids off, so the search is repeated without
        // them and may find a bear trap further on. With the switch at 2 and the grid at 5, the
        // grid no longer stops the dash.
        if (trap && trap->kind == TrapStop::Kind::Grid && powerCut != onTheWay_.end() &&
            powerCut->at < trap->at) {
            trap = FirstStoppingTrap(body, leg.stretch, false);
        }
        const std::optional<float> edge = GroundEnds(body, leg.stretch);
        // At equal distances the trap wins over the ground's edge.
        if (trap && (!edge || trap->at <= *edge)) {
            leg.stretch.to = trap->at;
            end_ = trap->kind == TrapStop::Kind::BearTrap ? End::BearTrap : End::Grid;
        } else if (edge) {
            leg.stretch.to = *edge;
            end_ = End::GroundEdge;
        }
        legs_.push_back(leg);
        for (const SetOff& touched : onTheWay_) {
            if (touched.at > leg.stretch.to) {
                break;
            }
            setOff_.push_back(touched.trap);
            if (const auto* power =
                    touched.powerSwitch ? touched.trap->GetComponent<ElectricTrap>() : nullptr) {
                gridsLive = false;
                // A leg starting at 0.4 seconds, a switch touched 0.1 seconds into it and a
                // trapDuration of 1 give a shock at 1.5. It is stored before this leg's strikes
                // are added, so AddStrike can compare them with it.
                shocks_.push_back({touched.trap->transform().position(), power->detectionRadius,
                                   power->enemyLayer,
                                   clock + SecondsInto(leg, touched.at, ease) + power->trapDuration});
            }
        }
        // Uses the shortened stretch, so guards whom the blade could reach only beyond the stop
        // are left out.
        GuardsInReach(body, leg.stretch, found_);
        for (EnemyController* guard : found_) {
            AddStrike(*guard, guard->transform().position(),
                      clock + SecondsInto(leg, FirstReach(body, leg.stretch, *guard), ease), Certainty::Sure);
        }
        // This end is set only together with a found trap and leads to a return, so `trap` holds a
        // value here.
        if (end_ == End::BearTrap) {
            // The trap pulls the ninja to its middle, where his blade still reaches.
            const glm::vec3 middle = trap->trap->transform().position();
            // A stretch of no length: the blade stays at the middle of the trap but keeps the
            // direction of the run.
            const Stretch caught{{middle.x, feet.y, middle.z}, leg.stretch.direction, 0.0f, 0.0f};
            GuardsInReach(body, caught, found_);
            for (EnemyController* guard : found_) {
                AddStrike(*guard, guard->transform().position(), clock + leg.seconds, Certainty::Sure);
            }
            legEnds_.push_back(caught.start);
            return;
        }
        legEnds_.push_back(leg.stretch.At(leg.stretch.to));
        if (end_ != End::RouteEnd) {
            return;
        }
        clock += leg.seconds;
        from = to;
    }
}

// Inverts the easing by halving the time range until it is narrower than an eighth of a step,
// about a millisecond. This relies on an easing that does not run backwards. A distance the leg
// does not reach gives the leg's full time.
float DashForecast::SecondsInto(const Leg& leg, float distance, rn::Ease ease) {
    float low = 0.0f;
    float high = leg.seconds;
    while (high - low > kTimeStep / 8.0f) {
        const float middle = (low + high) / 2.0f;
        if (rn::EaseValue(ease, middle / leg.seconds) * leg.length < distance) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return high;
}

// Lengthening the swept volume can only bring it nearer to the guard, so the first contact can be
// found by halving. The guard must be within reach of the whole stretch, as those from
// GuardsInReach are; otherwise the result is just the stretch's end.
float DashForecast::FirstReach(const DashBody& body, const Stretch& stretch, const EnemyController& guard) {
    float low = stretch.from;
    float high = stretch.to;
    while (high - low > 1e-3f) {
        const float middle = (low + high) / 2.0f;
        if (StrikeClearance(body, {stretch.start, stretch.direction, stretch.from, middle}, guard) <= 0.0f) {
            high = middle;
        } else {
            low = middle;
        }
    }
    return high;
}

void DashForecast::AddStrike(EnemyController& guard, const glm::vec3& where, float seconds,
                             Certainty certainty) {
    // The first leg that reaches a guard sets his time, and later contacts change nothing.
    if (Listed(guard)) {
        return;
    }
    // A power switch set off earlier may fell him before the blade gets there; a close race
    // (the dash starts a frame or two after the aim is read) is only likely either way.
    const glm::vec3 feet = guard.transform().position();
    for (const Shock& shock : shocks_) {
        // For a blow at 1.0 seconds, a shock landing at 0.85 fells him first, one at 0.95 makes
        // the blow only likely, and one at 1.2 is ignored. After a close race the loop goes on,
        // since another shock may still be clearly earlier.
        if (glm::distance(feet, shock.at) > shock.radius || shock.landsAt > seconds + kRace) {
            continue;
        }
        if (shock.landsAt < seconds - kRace) {
            shocked_.push_back({&guard, feet, Certainty::Sure});
            return;
        }
        certainty = Certainty::Likely;
    }
    strikes_.push_back({&guard, where, certainty, seconds});
}

void DashForecast::ShocksRunning(const glm::vec3& feet) {
    static thread_local std::vector<rn::Collider*> near;
    rn::Physics::OverlapSphere(feet, kWalkReach, near, Bit(Layer::Trap));
    for (rn::Collider* collider : near) {
        const auto* power = collider->gameObject().GetComponent<ElectricTrap>();
        if (power && power->electricTrapTipe == ElectricTrap::ElectricTrapTipe::TrapEnemy &&
            power->isActivated) {
            // Moves the shock from game time to the dash's clock: one ending at 12.4 when the time
            // is 12.0 lands 0.4 seconds into the dash.
            shocks_.push_back({power->transform().position(), power->detectionRadius, power->enemyLayer,
                               static_cast<float>(power->shockEndsAt - rn::Time::time)});
        }
    }
}

void DashForecast::ShockTheRest() {
    static thread_local std::vector<rn::Collider*> near;
    for (const Shock& shock : shocks_) {
        rn::Physics::OverlapSphere(shock.at, shock.radius, near, shock.layers);
        for (rn::Collider* collider : near) {
            auto* guard = collider->gameObject().GetComponent<EnemyController>();
            // Listed also sees the guards added in this loop, so one inside two shocks is entered
            // once.
            if (guard && !guard->Defeat && !Listed(*guard)) {
                shocked_.push_back({guard, guard->transform().position(), Certainty::Sure});
            }
        }
    }
}

// RunLegs judged each guard by where he stands now. Here a walking guard's earlier result is
// withdrawn, and he and the ninja are stepped through the same moments to find how close they
// come.
void DashForecast::FollowWalkers(const DashBody& body, rn::Ease ease) {
    if (legs_.empty()) {
        return;
    }
    float seconds = 0.0f;
    for (const Leg& leg : legs_) {
        seconds += leg.seconds;
    }
    static thread_local std::vector<rn::Collider*> near;
    rn::Physics::OverlapSphere(legs_.front().stretch.start, kWalkReach, near, Mask::Enemy);
    for (rn::Collider* collider : near) {
        auto* guard = collider->gameObject().GetComponent<EnemyController>();
        const auto* capsule = collider->gameObject().GetComponent<rn::CapsuleCollider>();
        const WarningSignal* mind = guard && capsule && !guard->Defeat ? Walker(*guard, seconds) : nullptr;
        if (!mind) {
            continue;
        }
        // Struck as things stand, before his walk is counted: the line crosses him now.
        const auto isHim = [&](const Strike& strike) { return strike.guard.Get() == guard; };
        const auto sure = std::find_if(strikes_.begin(), strikes_.end(), isHim);
        const bool onTheLineNow = sure != strikes_.end();
        if (onTheLineNow) {
            // Has to go before AddStrike is called again, which turns away guards already listed.
            strikes_.erase(sure);
        }
        shocked_.erase(std::remove_if(shocked_.begin(), shocked_.end(), isHim), shocked_.end());
        const rn::Aabb box = capsule->bounds();
        const float height = box.max().y - box.min().y;
        // StrikeClearance wants the bottom of the capsule, while a strike reports the guard's own
        // position; this is the height between the two.
        const float lift = box.min().y - guard->transform().position().y;
        float closest = std::numeric_limits<float>::infinity();
        glm::vec3 struckAt = guard->transform().position();
        float struckSeconds = 0.0f;
        float clock = 0.0f;
        for (const Leg& leg : legs_) {
            for (float t = 0.0f; t <= leg.seconds; t += kTimeStep) {
                const float distance = rn::EaseValue(ease, t / leg.seconds) * leg.length;
                // A leg cut by a trap or an edge ends here, though its time would run on.
                if (distance > leg.stretch.to) {
                    break;
                }
                const glm::vec3 at = mind->ExpectedPositionIn(clock + t) + glm::vec3(0.0f, lift, 0.0f);
                // Equal ends make this the blade at a single moment instead of the whole sweep,
                // since the guard is elsewhere a step later.
                const Stretch moment{leg.stretch.start, leg.stretch.direction, distance, distance};
                const float clearance = StrikeClearance(body, moment, at, capsule->radius(), height);
                // Where he is when the blade first reaches him, or else where it comes nearest.
                if (clearance < closest && closest > 0.0f) {
                    struckAt = at - glm::vec3(0.0f, lift, 0.0f);
                    struckSeconds = clock + t;
                }
                // Goes on falling after the first contact, because its lowest value decides how
                // sure the blow is.
                closest = std::min(closest, clearance);
            }
            clock += leg.seconds;
        }
        // With a margin of 0.45, a closest clearance of -0.6 is a sure strike, while -0.2 or 0.3
        // is a likely one. At 0.7 he is missed, and is listed as walked off only if the line had
        // crossed him where he stands now.
        if (closest <= kWalkMargin) {
            AddStrike(*guard, struckAt, struckSeconds,
                      closest <= -kWalkMargin ? Certainty::Sure : Certainty::Likely);
        } else if (onTheLineNow) {
            walkedOff_.push_back({guard, guard->transform().position(), Certainty::Sure});
        }
    }
}

void DashForecast::StopAtTheAlarm(const DashBody& body, rn::Ease ease) {
    if (legs_.empty() || GlobalGameBools::invisible || GlobalGameBools::trainLevel) {
        return;
    }
    float seconds = 0.0f;
    for (const Leg& leg : legs_) {
        seconds += leg.seconds;
    }
    std::optional<float> alarm;
    static thread_local std::vector<rn::Collider*> near;
    rn::Physics::OverlapSphere(legs_.front().stretch.start, kWalkReach, near, Mask::Enemy);
    for (rn::Collider* collider : near) {
        const auto* guard = collider->gameObject().GetComponent<EnemyController>();
        const auto* mind = guard ? guard->gameObject().GetComponent<WarningSignal>() : nullptr;
        // AlarmSeconds measures from the guard's present position, which fits only those who stay
        // there.
        if (!mind || guard->Defeat || Walker(*guard, seconds)) {
            continue;
        }
        // A guard struck first never finishes his meter.
        const auto isHim = [&](const Strike& strike) { return strike.guard.Get() == guard; };
        const auto struck = std::find_if(strikes_.begin(), strikes_.end(), isHim);
        if (std::any_of(shocked_.begin(), shocked_.end(), isHim)) {
            continue;
        }
        // The meter is followed only up to his own strike: one that would fill at 0.8 seconds
        // raises no alarm if he is struck at 0.6.
        const float until = struck != strikes_.end() ? struck->seconds : seconds;
        if (const std::optional<float> full = AlarmSeconds(body, *guard, mind->fillSpeed, until, ease);
            full && (!alarm || *full < *alarm)) {
            alarm = full;
        }
    }
    if (!alarm) {
        return;
    }
    // Blows after the alarm never land; those in a close race with it are only likely.
    strikes_.erase(std::remove_if(strikes_.begin(), strikes_.end(),
                                  [&](const Strike& strike) { return strike.seconds > *alarm + kRace; }),
                   strikes_.end());
    // With the alarm at 1.0, strikes after 1.1 are gone by now, those after 0.9 become likely and
    // earlier ones keep their certainty.
    for (Strike& strike : strikes_) {
        if (strike.seconds > *alarm - kRace) {
            strike.certainty = Certainty::Likely;
        }
    }
    float clock = 0.0f;
    for (std::size_t index = 0; index < legs_.size(); ++index) {
        const Leg& leg = legs_[index];
        // If the leg starts at 0.5, lasts 0.4 seconds and the alarm comes at 0.7, the ninja is
        // where the easing puts him at half the leg's time. The minimum keeps an earlier stop by a
        // trap or an edge.
        if (clock + leg.seconds >= *alarm) {
            const float distance =
                std::min(leg.stretch.to, rn::EaseValue(ease, (*alarm - clock) / leg.seconds) * leg.length);
            // RunLegs adds one end for each leg, so the same index shortens both lists. Shrinking
            // leaves the kept elements in place, so `leg` stays valid.
            legs_.resize(index + 1);
            legs_.back().stretch.to = distance;
            legEnds_.resize(index + 1);
            legEnds_.back() = leg.stretch.At(distance);
            end_ = End::Alarm;
            return;
        }
        clock += leg.seconds;
    }
}

// Replays the guard's meter in small steps along the legs and returns the moment it is full, or
// nothing if `until` or the stop comes first.
std::optional<float> DashForecast::AlarmSeconds(const DashBody& body, const EnemyController& guard,
                                                float fillSpeed, float until, rn::Ease ease) const {
    const float sight = SaveController::saveObject.stealthDistance;
    const glm::vec3 eyes = guard.transform().position();
    const auto away = [&](const glm::vec3& feet) {
        // Height is left out, so sight is a circle on the ground.
        return glm::distance(glm::vec2(feet.x, feet.z), glm::vec2(eyes.x, eyes.z));
    };
    // His sight meets the body a body's width before the feet are inside it.
    bool rising = away(legs_.front().stretch.start) < sight + body.bodyRadius;
    bool seen = rising;
    float meter = 0.0f;
    float clock = 0.0f;
    for (const Leg& leg : legs_) {
        for (float t = 0.0f; t <= leg.seconds && clock + t <= until; t += kTimeStep) {
            const float distance = rn::EaseValue(ease, t / leg.seconds) * leg.length;
            if (distance > leg.stretch.to) {
                break;
            }
            const float apart = away(leg.stretch.At(distance));
            if (!seen && apart < sight + body.bodyRadius) {
                seen = true;
                rising = true;
            }
            if (!seen) {
                continue;
            }
            // Tested before this step is added. A fillSpeed of 2 adds a sixtieth per step, so the
            // meter fills after about half a second in sight.
            if (rising && meter >= 1.0f) {
                return clock + t;
            }
            meter = std::max(0.0f, meter + (rising ? fillSpeed : -fillSpeed) * kTimeStep);
            // Leaving is judged at the sight distance plus a margin and coming back at the sight
            // distance alone, so between the two the meter keeps its direction. At or below the
            // floor it goes on rising even when he is out of reach.
            if (rising && meter > WarningSignal::kFillFloor && apart > sight + WarningSignal::kEscapeMargin) {
                rising = false;
            } else if (!rising && apart < sight) {
                rising = true;
            }
        }
        clock += leg.seconds;
    }
    return std::nullopt;
}

// Leaves walkedOff_ out, so a guard there can still be entered as shocked.
bool DashForecast::Listed(const EnemyController& guard) const {
    const auto isHim = [&](const Strike& strike) { return strike.guard.Get() == &guard; };
    return std::any_of(strikes_.begin(), strikes_.end(), isHim) ||
           std::any_of(shocked_.begin(), shocked_.end(), isHim);
}
