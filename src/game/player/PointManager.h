#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/frame/EventConnections.h"

namespace rn {
class LineRenderer;
}  // namespace rn

// A trail follower: visits the points the placement announces, one after the other, and draws
// the way it went.
class PointManager : public rn::Component {
public:
    static constexpr float kLegSeconds = 0.5f;
    // A new trail point is taken once the follower is this far from the last one.
    static constexpr float kTrailSpacing = 1.0f;
    static constexpr float kLineWidth = 0.5f;

    rn::Ref<rn::LineRenderer> lineRenderer;
    std::vector<glm::vec3> installedPoints;
    int pointIndex = 0;
    std::vector<glm::vec3> linePoints;
    glm::vec3 lastPosition{0.0f};

    // Handler of PlayerInstaller::PointInstalled; a point already held is ignored.
    void AddPointsInList(glm::vec3 point);
    // Handler of PlayerInstaller::StartMoving: heads for the point at pointIndex.
    void StartMove();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void TakeTrailPoint();
    void LegDone();
    EventConnections subscriptions_;
};
