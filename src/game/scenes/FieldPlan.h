#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "game/level/LevelData.h"

// A level seen from above: the footprints of its pieces on the ground plane (x, z), for checks
// that reason about where the ninja can stand without building the field.
struct Footprint {
    glm::vec2 centre{0.0f};
    glm::vec2 halfSize{0.5f};
    float rotation = 0.0f;  // degrees about the vertical, as in the level file

    static Footprint Of(const BoxPiece& piece);
    // How far the point lies outside the footprint; 0 inside.
    float DistanceTo(glm::vec2 point) const;
};

// Where a searchlight's spot can be: an arc `radius` from the tower, swept either side of its
// facing, widened by the spot's own radius.
struct SweptSpot {
    glm::vec2 tower{0.0f};
    float rotation = 0.0f;
    float radius = 6.0f;
    float spotRadius = 1.4f;

    bool Covers(glm::vec2 point, float margin) const;
};

class FieldPlan {
public:
    // `sightRadius` is the guards' sight (the record's stealth distance); `ninjaRadius` the ninja's
    // body, which sets off what it touches and is seen as soon as it touches a sight.
    FieldPlan(const LevelData& level, float sightRadius, float ninjaRadius);

    // The height of the highest ground top under the point, or none off the ground.
    std::optional<float> GroundTopAt(glm::vec2 point) const;
    // Under a wall: a dash never gets there, it ricochets first.
    bool UnderWall(glm::vec2 point) const;
    // The ninja may be dropped here and stand unseen: on ground where the placement pointer, cast
    // from the starting view, meets no wall, obstacle, prop or guard's sight, clear of walls,
    // obstacles and live grids, and out of every guard's reach at the start. Whether it touches a
    // prop or a beam is not looked at.
    bool CanDropNinjaAt(glm::vec2 point) const;
    // Which prop's noise trigger, or searchlight's sweep, a ninja standing here sets off.
    std::vector<int> PropsTouchedAt(glm::vec2 point) const;
    std::vector<int> SweepsCovering(glm::vec2 point) const;

    // The centres of a square grid of `step` over every ground piece; cell i lies on piece
    // `pieceOf[i]`.
    struct Cells {
        std::vector<glm::vec2> centres;
        std::vector<int> pieceOf;
    };
    Cells SampleGround(float step) const;

    const std::vector<Footprint>& ground() const { return ground_; }
    const std::vector<Footprint>& props() const { return props_; }

private:
    const LevelData& level_;
    float sightRadius_;
    float ninjaRadius_;
    std::vector<Footprint> ground_;
    std::vector<Footprint> walls_;
    std::vector<Footprint> obstacles_;
    std::vector<Footprint> grids_;
    std::vector<Footprint> props_;  // noise triggers
    std::vector<BoxPiece> propBodies_;
    std::vector<SweptSpot> sweeps_;
    glm::vec3 camera_{0.0f};
};
