#pragma once

namespace rn {

// How a navigation mesh is voxelised and how big the agents it is carved for are. The defaults
// suit a field a few tens of units across walked by agents of radius about 0.4.
struct NavBuildSettings {
    float agentRadius = 0.4f;     // walls and obstacles are carved back by this much
    float agentHeight = 2.0f;     // lower clearances are not walkable
    float agentMaxClimb = 0.4f;   // steps and obstacles lower than this are walked over
    float agentMaxSlope = 45.0f;  // degrees
    float cellSize = 0.2f;        // carving comes out at most about a cell wider than the radius
    float cellHeight = 0.05f;     // ground heights come out up to this much too high
    float minRegionArea = 2.5f;   // square units; smaller islands cut off from the rest are dropped
};

}  // namespace rn
