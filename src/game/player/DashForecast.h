#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/core/Ease.h"
#include "engine/core/Object.h"
#include "game/player/DashSweep.h"

namespace rn {
class GameObject;
}  // namespace rn
class EnemyController;

// What the aimed dash will do, worked out before it starts with the rules the dash follows: where
// the ninja really stops and why, which guards he strikes, and which bombs he sets off. A guard
// who walks is followed along his known walk; when he passes too close to call, the strike is
// only likely.
class DashForecast {
public:
    enum class End { RouteEnd, BearTrap, Grid, GroundEdge, Alarm };
    enum class Certainty { Sure, Likely };

    struct Strike {
        rn::Ref<EnemyController> guard;
        glm::vec3 where{0.0f};  // the guard's feet when the blow lands
        Certainty certainty = Certainty::Sure;
        float seconds = 0.0f;  // into the dash when the blow lands
    };

    // From the ninja's feet along the route's points (their heights are the ninja's), at `speed`
    // with each leg eased by `ease`. Reuses its own storage.
    void Compute(const DashBody& body, const glm::vec3& feet, const std::vector<glm::vec3>& route,
                 float speed, rn::Ease ease);

    // The feet at the end of each leg the ninja runs, the last one where he stops.
    const std::vector<glm::vec3>& legEnds() const { return legEnds_; }
    End end() const { return end_; }
    std::size_t legsRun() const { return legEnds_.size(); }
    const std::vector<Strike>& strikes() const { return strikes_; }
    // Walking guards the line crosses now who will have walked off it when the dash gets there.
    const std::vector<Strike>& walkedOff() const { return walkedOff_; }
    // Guards a power switch set off on the way kills before the blade could reach them.
    const std::vector<Strike>& shocked() const { return shocked_; }
    // Bombs and power switches the ninja sets off on the way.
    const std::vector<rn::Ref<rn::GameObject>>& setOff() const { return setOff_; }

    // A trap, the ground's edge or a guard's full meter stops the dash before the route's last point.
    bool Cut() const { return end_ != End::RouteEnd; }

private:
    struct Leg {
        Stretch stretch;  // cut short where the dash stops
        float length;     // the whole leg, over which the run is eased
        float seconds;
    };
    struct Shock {
        glm::vec3 at;
        float radius;
        std::uint32_t layers;
        float landsAt;  // seconds into the dash when the shocked guards fall
    };
    void RunLegs(const DashBody& body, const glm::vec3& feet, const std::vector<glm::vec3>& route,
                 float speed, rn::Ease ease);
    void FollowWalkers(const DashBody& body, rn::Ease ease);
    // A standing guard whose meter fills while the ninja runs inside his sight raises the alarm,
    // and the lost level stops the dash where it is then.
    void StopAtTheAlarm(const DashBody& body, rn::Ease ease);
    // Seconds into the dash when the guard's meter is full, if it fills before the dash is over.
    std::optional<float> AlarmSeconds(const DashBody& body, const EnemyController& guard, float fillSpeed,
                                      float until, rn::Ease ease) const;
    // Switches set off before the dash whose guards have yet to fall.
    void ShocksRunning(const glm::vec3& feet);
    // Every guard in a shock's reach falls, struck or not.
    void ShockTheRest();
    void AddStrike(EnemyController& guard, const glm::vec3& where, float seconds, Certainty certainty);
    bool Listed(const EnemyController& guard) const;
    static float SecondsInto(const Leg& leg, float distance, rn::Ease ease);
    // Where along the stretch the blade first reaches the guard.
    static float FirstReach(const DashBody& body, const Stretch& stretch, const EnemyController& guard);

    std::vector<Leg> legs_;
    std::vector<glm::vec3> legEnds_;
    End end_ = End::RouteEnd;
    std::vector<Strike> strikes_;
    std::vector<Strike> walkedOff_;
    std::vector<Strike> shocked_;
    std::vector<Shock> shocks_;
    std::vector<rn::Ref<rn::GameObject>> setOff_;
    std::vector<SetOff> onTheWay_;
    std::vector<EnemyController*> found_;
};
