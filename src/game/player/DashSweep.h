#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace rn {
class GameObject;
}  // namespace rn
class EnemyController;

// What the ninja's body and strike volume meet along a straight stretch of a dash. The dash itself
// and the aim's forecast both ask these questions, with the same shapes and the same sampling, so
// what the aim promises is what the dash does. Nothing here changes the world.

// The ninja's shapes, in its own frame (feet at the origin, facing +z), read off the ninja.
struct DashBody {
    glm::vec3 strikeCenter{0.0f};  // the melee volume
    glm::vec3 strikeHalfSize{0.0f};
    float bodyRadius = 0.0f;  // the body capsule, upright
    float bodyLow = 0.0f;     // heights of the capsule's straight part above the feet
    float bodyHigh = 0.0f;
    glm::vec3 probe{0.0f};  // the ground probe's start
    float probeLength = 0.0f;
    std::uint32_t probeMask = 0;

    // Null when the ninja lacks one of its parts.
    static std::optional<DashBody> Of(const rn::GameObject& ninja);
};

// The feet move from `start` along the unit `direction`; the stretch covers distances `from` to
// `to` along it. The ninja faces `direction` all the way, as it does on each leg of a dash.
struct Stretch {
    glm::vec3 start{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    float from = 0.0f;
    float to = 0.0f;

    glm::vec3 At(float distance) const { return start + direction * distance; }
};

// How far a guard's body is from the strike volume swept along the stretch: below zero it is met.
// `guardFeet` is the bottom of an upright body `guardRadius` wide and `guardHeight` tall.
float StrikeClearance(const DashBody& body, const Stretch& stretch, const glm::vec3& guardFeet,
                      float guardRadius, float guardHeight);
float StrikeClearance(const DashBody& body, const Stretch& stretch, const EnemyController& guard);

// Live guards whose body the strike volume meets along the stretch, in no particular order.
void GuardsInReach(const DashBody& body, const Stretch& stretch, std::vector<EnemyController*>& found);

// A trap that stops the body: an open bear trap, or an electric grid with its power on. A grid a
// guard is walking through is off only until he is out again, so it counts as live.
struct TrapStop {
    enum class Kind { BearTrap, Grid };
    Kind kind = Kind::BearTrap;
    // Distance along the stretch where the body stops: a little past its first touch, so the
    // trap's own volume surely meets the body there.
    float at = 0.0f;
    rn::GameObject* trap = nullptr;
};
// With `gridsLive` false the grids are left out: a power switch met earlier has cut them.
std::optional<TrapStop> FirstStoppingTrap(const DashBody& body, const Stretch& stretch,
                                          bool gridsLive = true);

// What the body sets off along the stretch without stopping: bombs, which go off, and power
// switches, which cut the power and shock the guards near them.
struct SetOff {
    rn::GameObject* trap = nullptr;
    float at = 0.0f;  // distance along the stretch of the first touch
    bool powerSwitch = false;
};
void SetOffOnTheWay(const DashBody& body, const Stretch& stretch, std::vector<SetOff>& found);

// The first distance along the stretch where the ground probe finds nothing below it. The probe is
// tried every `kProbeStep` from the stretch's start, so a dash cut into frames asks at the same
// spots as the whole leg at once.
inline constexpr float kProbeStep = 0.05f;
std::optional<float> GroundEnds(const DashBody& body, const Stretch& stretch);
