/*
 * Answers questions about a level from its data alone: where the ninja can be dropped, and what it
 * would touch there. The constructor flattens the level's pieces into rotated rectangles and arcs
 * on the (x, z) plane, in the order of the level's own lists, and the queries then test a point
 * against them. Dropping also needs heights, so CanDropNinjaAt goes back to the level's boxes and
 * follows the pointer's ray from the starting camera in three dimensions. In the flat vectors, `y`
 * holds the world's z.
 */
#include "game/scenes/FieldPlan.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/scenes/PropTemplates.h"
#include "game/scenes/SearchlightTemplate.h"

namespace {

constexpr float kSweepHalfAngle = 25.0f;  // a searchlight swings this far either side of its facing

// The footprint's own frame: a yaw of 90 degrees turns +z to +x.
glm::vec2 ToLocal(const Footprint& footprint, glm::vec2 point) {
    // This applies the inverse of the footprint's yaw. At 90 degrees a point one unit along world
    // +x, d = (1, 0), gives (0, 1): it lies on the footprint's local z.
    const float yaw = glm::radians(footprint.rotation);
    const glm::vec2 d = point - footprint.centre;
    return {d.x * std::cos(yaw) - d.y * std::sin(yaw), d.x * std::sin(yaw) + d.y * std::cos(yaw)};
}

glm::vec2 Flat(const glm::vec3& position) {
    return {position.x, position.z};
}

constexpr float kPointerReach = 100.0f;  // how far the placement pointer's ray looks

float DistanceToSegment(glm::vec3 point, glm::vec3 a, glm::vec3 b) {
    const glm::vec3 ab = b - a;
    // `t` is the nearest point's share of the way from `a` to `b`, clamped so that a point beyond
    // an end is measured to that end. The ends must differ, since the squared length is the
    // divisor.
    const float t = std::clamp(glm::dot(point - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::distance(point, a + t * ab);
}

// Where the game scene's camera rig puts the camera at the start.
glm::vec3 StartingCamera(const CameraSetup& setup) {
    const float pitch = glm::radians(setup.pitch);
    const float yaw = glm::radians(setup.yaw);
    // The camera stands behind the target, against its yaw, and above it. With distance 10, pitch
    // 30 and yaw 0 the offset is about (0, 5, -8.66).
    const float back = -setup.distance * std::cos(pitch);
    return setup.target +
           glm::vec3(back * std::sin(yaw), setup.distance * std::sin(pitch), back * std::cos(yaw));
}

// The segment from `from` to `to` passes through the box (slabs in the box's own frame).
bool Crosses(const BoxPiece& box, glm::vec3 from, glm::vec3 to) {
    const Footprint footprint = Footprint::Of(box);
    const glm::vec2 a = ToLocal(footprint, {from.x, from.z});
    const glm::vec2 b = ToLocal(footprint, {to.x, to.z});
    const glm::vec3 start{a.x, from.y - box.position.y, a.y};
    const glm::vec3 along = glm::vec3(b.x, to.y - box.position.y, b.y) - start;
    const glm::vec3 half = box.size / 2.0f;
    // `enter` and `leave` bound the part of the segment inside the slabs tested so far, as
    // fractions of its length. Starting at 0 and 1 rules out hits behind `from` or beyond `to`.
    float enter = 0.0f;
    float leave = 1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // A segment running parallel to this slab has no crossing to divide for: it is either
        // between the two faces all along or misses the box.
        if (std::abs(along[axis]) < 1e-6f) {
            if (std::abs(start[axis]) > half[axis]) {
                return false;
            }
            continue;
        }
        // With half size 1, start -3 and along 4, the faces are met at t0 = 0.5 and t1 = 1.
        // Travelling the other way yields them in reverse, hence the swap.
        float t0 = (-half[axis] - start[axis]) / along[axis];
        float t1 = (half[axis] - start[axis]) / along[axis];
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        // An empty overlap means the segment leaves one slab before it enters another. Equal
        // values pass, so grazing an edge counts as crossing.
        if (enter > leave) {
            return false;
        }
    }
    return true;
}

bool Within(const std::vector<Footprint>& footprints, glm::vec2 point, float margin) {
    return std::any_of(footprints.begin(), footprints.end(),
                       [&](const Footprint& footprint) { return footprint.DistanceTo(point) <= margin; });
}

}  // namespace

Footprint Footprint::Of(const BoxPiece& piece) {
    return {Flat(piece.position), glm::vec2(piece.size.x, piece.size.z) / 2.0f, piece.rotation};
}

float Footprint::DistanceTo(glm::vec2 point) const {
    // Inside, both parts clamp to 0. Past a corner both count: half size (2, 1) and local point
    // (5, 5) leave (3, 4), a distance of 5.
    const glm::vec2 outside = glm::max(glm::abs(ToLocal(*this, point)) - halfSize, glm::vec2(0.0f));
    return glm::length(outside);
}

bool SweptSpot::Covers(glm::vec2 point, float margin) const {
    const glm::vec2 d = point - tower;
    const float along = glm::length(d);
    // At the tower itself there is no bearing to work from, so the point counts as uncovered
    // whatever the margin.
    if (along < 1e-4f) {
        return false;
    }
    // The nearest spot centre: the point's own bearing clamped to the sweep.
    const float bearing = glm::degrees(std::atan2(d.x, d.y));
    // The difference is wrapped to -180..180 so that a sweep across the back still works: bearing
    // -170 and rotation 170 differ by -340, which becomes 20, inside the 25 degree sweep.
    const float off = std::remainder(bearing - rotation, 360.0f);
    const float swept = glm::radians(rotation + std::clamp(off, -kSweepHalfAngle, kSweepHalfAngle));
    const glm::vec2 spot = tower + radius * glm::vec2(std::sin(swept), std::cos(swept));
    return glm::distance(point, spot) <= spotRadius + margin;
}

// The level is kept by reference, not copied, so it must outlive the plan and its lists must stay
// as they were: GroundTopAt pairs `ground_[i]` with `level_.ground[i]`.
FieldPlan::FieldPlan(const LevelData& level, float sightRadius, float ninjaRadius)
    : level_(level),
      sightRadius_(sightRadius),
      ninjaRadius_(ninjaRadius),
      camera_(StartingCamera(level.camera)) {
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
        // Only grids get a footprint here; the other kinds of trap play no part in the plan's
        // answers.
        if (trap.kind == TrapKind::Grid) {
            grids_.push_back({Flat(trap.position), trap.size / 2.0f, trap.rotation});
        }
    }
    for (const PropSetup& prop : level.props) {
        // A prop is kept in two shapes: the noise footprint, which PropsTouchedAt tests, and the
        // body, which can block the placement pointer.
        props_.push_back({Flat(prop.position), PropNoiseFootprint(prop.kind) / 2.0f, prop.rotation});
        propBodies_.push_back(PropBody(prop));
    }
    for (const SearchlightSetup& light : level.searchlights) {
        sweeps_.push_back({Flat(light.position), light.rotation, light.beamLength, SearchlightSpotRadius()});
    }
}

std::optional<float> FieldPlan::GroundTopAt(glm::vec2 point) const {
    std::optional<float> top;
    for (std::size_t i = 0; i < ground_.size(); ++i) {
        if (ground_[i].DistanceTo(point) <= 0.0f) {
            const BoxPiece& piece = level_.ground[i];
            // The low starting value lets the first piece found win. Where pieces with tops at 0
            // and 1.5 overlap, the answer is 1.5.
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
    // This test comes first because the height under the point is needed to place the feet; the
    // ray and sight checks below rely on it.
    if (!top || Within(walls_, point, ninjaRadius_) || Within(obstacles_, point, ninjaRadius_) ||
        Within(grids_, point, ninjaRadius_)) {
        return false;
    }
    const glm::vec3 feet{point.x, *top, point.y};
    // The placement pointer turns red when its ray from the camera meets a wall, an obstacle or a
    // guard's sight anywhere along its reach, past the ground too.
    const glm::vec3 reach = camera_ + kPointerReach * glm::normalize(feet - camera_);
    const auto blocks = [&](const BoxPiece& piece) { return Crosses(piece, camera_, reach); };
    if (std::any_of(level_.walls.begin(), level_.walls.end(), blocks) ||
        std::any_of(level_.obstacles.begin(), level_.obstacles.end(), blocks) ||
        std::any_of(propBodies_.begin(), propBodies_.end(), blocks)) {
        return false;
    }
    // Standing within reach of a sight, the ninja is seen at once.
    return std::none_of(level_.guards.begin(), level_.guards.end(), [&](const GuardSetup& guard) {
        // The ninja's radius widens only the test at its feet, since the pointer's ray has no
        // body. With a sight of 5 and a radius of 0.5, a guard 5.3 from the feet refuses the drop,
        // while a ray passing another guard at 5.3 does not.
        return glm::distance(feet, guard.position) < sightRadius_ + ninjaRadius_ ||
               DistanceToSegment(guard.position, camera_, reach) < sightRadius_;
    });
}

std::vector<int> FieldPlan::PropsTouchedAt(glm::vec2 point) const {
    std::vector<int> touched;
    // The results are indexes into the level's `props`, in ascending order, and empty when nothing
    // is touched.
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

FieldPlan::Cells FieldPlan::SampleGround(float step) const {
    Cells cells;
    for (std::size_t i = 0; i < ground_.size(); ++i) {
        const Footprint& piece = ground_[i];
        const float yaw = glm::radians(piece.rotation);
        const glm::vec2 across{std::cos(yaw), -std::sin(yaw)};  // the piece's local x in the world
        const glm::vec2 along{std::sin(yaw), std::cos(yaw)};    // and its local z
        // Samples sit half a step in from the edge: half size 1 and step 0.5 give -0.75, -0.25,
        // 0.25 and 0.75. The step must be positive or the loops would not end. A piece no wider
        // than half a step gets no cells, and overlapping pieces are sampled separately.
        for (float x = -piece.halfSize.x + step / 2.0f; x < piece.halfSize.x; x += step) {
            for (float z = -piece.halfSize.y + step / 2.0f; z < piece.halfSize.y; z += step) {
                cells.centres.push_back(piece.centre + x * across + z * along);
                cells.pieceOf.push_back(static_cast<int>(i));
            }
        }
    }
    return cells;
}
