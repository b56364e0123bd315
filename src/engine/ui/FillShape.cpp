/*
 * Builds the triangles that cover the filled share of a unit square. Straight fills are a box
 * grown from one edge; radial fills are a fan around the centre whose outer points lie on the
 * square's border. An amount of zero or less gives an empty list.
 */
#include "engine/ui/FillShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rn {
namespace {

constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
const glm::vec2 kCenter{0.5f, 0.5f};

// Two triangles sharing the low-high diagonal, both clockwise with y up. A radial fan instead
// winds the way it sweeps.
std::vector<Triangle2> Box(glm::vec2 low, glm::vec2 high) {
    return {Triangle2{low, glm::vec2(low.x, high.y), high}, Triangle2{low, high, glm::vec2(high.x, low.y)}};
}

// Where a ray from the centre at `angle` (radians, counter-clockwise from +x) leaves the square.
glm::vec2 EdgePoint(float angle) {
    const glm::vec2 direction(std::cos(angle), std::sin(angle));
    // Dividing by the larger component stretches the direction to the border: at 45 degrees both
    // are about 0.707, giving the corner (1, 1). That component is never near zero.
    return kCenter + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

float StartAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Bottom:
            return 0.75f * kTurn;
        case FillOrigin::Right:
            return 0.0f;
        case FillOrigin::Top:
            return 0.25f * kTurn;
        case FillOrigin::Left:
            return 0.5f * kTurn;
    }
    return 0.0f;
}

// A fan around the centre through the sweep's edge points and the corners it passes.
std::vector<Triangle2> Radial(FillOrigin origin, bool clockwise, float amount) {
    const float start = StartAngle(origin);
    const float sweep = amount * kTurn;
    const float sign = clockwise ? -1.0f : 1.0f;
    std::vector<float> steps{0.0f};
    for (int corner = 0; corner < 4; ++corner) {
        const float cornerAngle = (0.125f + 0.25f * static_cast<float>(corner)) * kTurn;
        // The corner's distance along the sweep, in 0 to one turn; the added turns keep fmod's
        // argument positive. Clockwise from Bottom with amount 0.5, the corners at 0.625 and 0.375
        // turns lie 0.125 and 0.375 along and are kept, making three triangles. Without them a
        // triangle would cut the corner off.
        const float along = std::fmod(sign * (cornerAngle - start) + 2.0f * kTurn, kTurn);
        if (along > 0.0f && along < sweep) {
            steps.push_back(along);
        }
    }
    std::sort(steps.begin(), steps.end());
    // Every kept corner is below `sweep`, so the order still holds.
    steps.push_back(sweep);
    std::vector<Triangle2> fan;
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        fan.push_back({kCenter, EdgePoint(start + sign * steps[i]), EdgePoint(start + sign * steps[i + 1])});
    }
    return fan;
}

}  // namespace

std::vector<Triangle2> FilledTriangles(FillMethod method, FillOrigin origin, bool clockwise, float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f) {
        return {};
    }
    switch (method) {
        case FillMethod::Horizontal:
            // An amount of 0.25 from the right covers x from 0.75 to 1.
            return origin == FillOrigin::Right ? Box({1.0f - amount, 0.0f}, {1.0f, 1.0f})
                                               : Box({0.0f, 0.0f}, {amount, 1.0f});
        case FillMethod::Vertical:
            return origin == FillOrigin::Top ? Box({0.0f, 1.0f - amount}, {1.0f, 1.0f})
                                             : Box({0.0f, 0.0f}, {1.0f, amount});
        case FillMethod::Radial360:
            return Radial(origin, clockwise, amount);
    }
    return {};
}

}  // namespace rn
