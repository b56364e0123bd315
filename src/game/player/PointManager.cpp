/*
 * Collects announced points and moves its own object through them, one tween per leg, drawing the
 * path as it goes. During a leg the tween feeds TakeTrailPoint, and at its end LegDone advances
 * pointIndex and starts the next leg. The points are kept after the last leg, so another
 * StartMoving event runs the same list again.
 */
#include "game/player/PointManager.h"

#include <algorithm>
#include <memory>

#include "engine/core/Tweens.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "game/player/PlayerInstaller.h"

void PointManager::Start() {
    installedPoints.clear();
    linePoints.clear();
    lastPosition = transform().position();
    if (rn::LineRenderer* line = lineRenderer.Get()) {
        line->SetPositionCount(0);
        line->SetSharedMaterial(std::make_shared<rn::Material>(rn::Shader::Find("Sprites/Default"), "trail"));
        line->SetStartWidth(kLineWidth);
        line->SetEndWidth(kLineWidth);
    }
}

void PointManager::OnEnable() {
    subscriptions_.Connect(PlayerInstaller::PointInstalled, this, &PointManager::AddPointsInList);
    subscriptions_.Connect(PlayerInstaller::StartMoving, this, &PointManager::StartMove);
}

void PointManager::OnDisable() {
    subscriptions_.DisconnectAll();
}

void PointManager::AddPointsInList(glm::vec3 point) {
    // The comparison is exact, so two points that differ by the smallest fraction are both kept.
    if (std::find(installedPoints.begin(), installedPoints.end(), point) == installedPoints.end()) {
        installedPoints.push_back(point);
    }
}

void PointManager::StartMove() {
    // Also covers an empty list, where index 0 is already past the end.
    if (pointIndex >= static_cast<int>(installedPoints.size())) {
        return;
    }
    rn::Tweens::Move(transform(), installedPoints[pointIndex], kLegSeconds)
        .OnUpdate([this] { TakeTrailPoint(); })
        .OnComplete([this] { LegDone(); });
}

void PointManager::TakeTrailPoint() {
    const glm::vec3 position = transform().position();
    // Measured from the last point taken, not the last frame, so slow movement still adds up to a
    // new point.
    if (glm::distance(position, lastPosition) < kTrailSpacing) {
        return;
    }
    linePoints.push_back(position);
    lastPosition = position;
    if (rn::LineRenderer* line = lineRenderer.Get()) {
        line->SetPositions(linePoints);
        // Closed once the follower heads for the last point.
        line->SetLoop(pointIndex + 1 == static_cast<int>(installedPoints.size()));
    }
}

void PointManager::LegDone() {
    // With three points the index goes 0, 1, 2; at 3 there is no leg left and it returns to 0.
    ++pointIndex;
    if (pointIndex < static_cast<int>(installedPoints.size())) {
        StartMove();
    } else {
        pointIndex = 0;
    }
}
