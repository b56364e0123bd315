/*
 * Turns a level's pieces into flat shapes seen from above and answers questions about points on
 * them: how high the ground is, whether the ninja may be dropped there, which props and
 * searchlight sweeps reach the spot. The constructor builds the shapes once and the const queries
 * only measure against them. A glm::vec2 here holds world x and z, so `point.y` is a z; heights
 * come from the level data, through GroundTopAt.
 */
#include "game/content/FieldPlan.h"

#include <algorithm>
#include <cmath>

#include "game/scenes/PropTemplates.h"
#include "game/scenes/SearchlightTemplate.h"

namespace {

constexpr int kGridTrap = 2;              // TrapSetup's order: BearTrap, Bomb, Grid, Switch
constexpr float kSweepHalfAngle = 25.0f;  // a searchlight swings this far either side of its facing

// The footprint's own frame: a yaw of 90 degrees turns +z to +x.
glm::vec2 ToLocal(const Footprint& footprint, glm::vec2 point) {
    const float yaw = glm::radians(footprint.rotation);
    const glm::vec2 d = point - footprint.centre;
    return {d.x * std::cos(yaw) - d.y * std::sin(yaw), d.x * std::sin(yaw) + d.y * std::cos(yaw)};
}

glm::vec2 Flat(const glm::vec3& position) {
    return {position.x, position.z};
}

bool Within(const std::vector<Footprint>& footprints, glm::vec2 point, float margin) {
    return std::any_of(footprints.begin(), footprints.end(),
                       [&](const Footprint& footprint) { return footprint.DistanceTo(point) <= margin; });
}

}  // namespace

Footprint Footprint::Of(const BoxPiece& piece) {
    return {Flat(piece.position), glm::vec2(piece.size.x, piece.size.z) / 2.0f, piece.rotation};
}

// Zero inside the rectangle and on its edge, since negative overhang is clamped away per axis.
// With half size (2, 1), a local point (5, 5) overhangs by (3, 4) and is 5 away.
float Footprint::DistanceTo(glm::vec2 point) const {
    const glm::vec2 outside = glm::max(glm::abs(ToLocal(*this, point)) - halfSize, glm::vec2(0.0f));
    return glm::length(outside);
}

bool SweptSpot::Covers(glm::vec2 point, float margin) const {
    const glm::vec2 d = point - tower;
    const float along = glm::length(d);
    // A point on the tower itself has no bearing to clamp.
    if (along < 1e-4f) {
        return false;
    }
    // The nearest spot centre: the point's own bearing clamped to the sweep.
    const float bearing = glm::degrees(std::atan2(d.x, d.y));
    // Wraps the difference into -180..180, so a sweep across north works: bearing 10 against
    // rotation 350 gives 20, not -340, and stays within the 25 degree swing.
    const float off = std::remainder(bearing - rotation, 360.0f);
    const float swept = glm::radians(rotation + std::clamp(off, -kSweepHalfAngle, kSweepHalfAngle));
    const glm::vec2 spot = tower + radius * glm::vec2(std::sin(swept), std::cos(swept));
    return glm::distance(point, spot) <= spotRadius + margin;
}

FieldPlan::FieldPlan(const LevelData& level, float sightRadius, float ninjaRadius)
    : level_(level), sightRadius_(sightRadius), ninjaRadius_(ninjaRadius) {
    // Footprints keep the order of level.ground, because GroundTopAt uses one index for both
    // lists.
    for (const BoxPiece& piece : level.ground) {
        ground_.push_back(Footprint::Of(piece));
    }
    for (const BoxPiece& piece : level.walls) {
        walls_.push_back(Footprint::Of(piece));
    }
    for (const BoxPiece& piece : level.obstacles) {
        obstacles_.push_back(Footprint::Of(piece));
    }
    for (const TrapSetup& trap : level.traps) {
        // Only grids are kept, so an index into grids_ is not an index into level.traps.
        if (trap.kind == kGridTrap) {
            grids_.push_back({Flat(trap.position), trap.size / 2.0f, trap.rotation});
        }
    }
    for (const PropSetup& prop : level.props) {
        props_.push_back({Flat(prop.position), PropNoiseFootprint(prop.kind) / 2.0f, prop.rotation});
    }
    for (const SearchlightSetup& light : level.searchlights) {
        sweeps_.push_back({Flat(light.position), light.rotation, light.beamLength, SearchlightSpotRadius()});
    }
}

// The highest top among the pieces under the point, or empty where there is no ground. Pieces
// topping out at 0 and 2 give 2.
std::optional<float> FieldPlan::GroundTopAt(glm::vec2 point) const {
    std::optional<float> top;
    for (std::size_t i = 0; i < ground_.size(); ++i) {
        if (ground_[i].DistanceTo(point) <= 0.0f) {
            const BoxPiece& piece = level_.ground[i];
            top = std::max(top.value_or(-1e9f), piece.position.y + piece.size.y / 2.0f);
        }
    }
    return top;
}

bool FieldPlan::UnderWall(glm::vec2 point) const {
    return Within(walls_, point, 0.0f);
}

bool FieldPlan::CanDropNinjaAt(glm::vec2 point) const {
    const std::optional<float> top = GroundTopAt(point);
    // The missing ground test must come first, as `top` is dereferenced below. Merely touching a
    // wall, obstacle or grid already counts as blocked.
    if (!top || Within(walls_, point, ninjaRadius_) || Within(obstacles_, point, ninjaRadius_) ||
        Within(grids_, point, ninjaRadius_)) {
        return false;
    }
    const glm::vec3 feet{point.x, *top, point.y};
    return std::none_of(level_.guards.begin(), level_.guards.end(), [&](const GuardSetup& guard) {
        // Measured in 3D from the ground top, so a height difference adds distance; exactly the
        // sum of both radii is still allowed.
        return glm::distance(feet, guard.position) < sightRadius_ + ninjaRadius_;
    });
}

// The indices returned match level.props, as the constructor adds one footprint per prop.
std::vector<int> FieldPlan::PropsTouchedAt(glm::vec2 point) const {
    std::vector<int> touched;
    for (std::size_t i = 0; i < props_.size(); ++i) {
        if (props_[i].DistanceTo(point) <= ninjaRadius_) {
            touched.push_back(static_cast<int>(i));
        }
    }
    return touched;
}

std::vector<int> FieldPlan::SweepsCovering(glm::vec2 point) const {
    std::vector<int> covering;
    for (std::size_t i = 0; i < sweeps_.size(); ++i) {
        if (sweeps_[i].Covers(point, ninjaRadius_)) {
            covering.push_back(static_cast<int>(i));
        }
    }
    return covering;
}

// Cells lie in each piece's own rotated frame, and overlapping pieces each add theirs. `centres`
// and `pieceOf` grow together, one entry per cell. `step` must be above zero for the loops to
// advance.
FieldPlan::Cells FieldPlan::SampleGround(float step) const {
    Cells cells;
    for (std::size_t i = 0; i < ground_.size(); ++i) {
        const Footprint& piece = ground_[i];
        const float yaw = glm::radians(piece.rotation);
        const glm::vec2 across{std::cos(yaw), -std::sin(yaw)};  // the piece's local x in the world
        const glm::vec2 along{std::sin(yaw), std::cos(yaw)};    // and its local z
        // Starts half a step in, so cells are centred: half size 1 with step 0.5 gives -0.75,
        // -0.25, 0.25 and 0.75.
        for (float x = -piece.halfSize.x + step / 2.0f; x < piece.halfSize.x; x += step) {
            for (float z = -piece.halfSize.y + step / 2.0f; z < piece.halfSize.y; z += step) {
                cells.centres.push_back(piece.centre + x * across + z * along);
                cells.pieceOf.push_back(static_cast<int>(i));
            }
        }
    }
    return cells;
}
