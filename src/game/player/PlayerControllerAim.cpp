// The two aim computations of the ninja: the ricochet route of a dash and the kunai's aim point.
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "game/enemies/EnemyController.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"
#include "game/player/PlayerController.h"

// Runs every aiming frame, so it reuses the route's and the line's storage and allocates nothing.
void PlayerController::ReflectRay() {
    rn::LineRenderer* line = lineRenderer.Get();
    const rn::GameObject* start = lineStartPoint.Get();
    if (!line || !start) {
        return;
    }
    ShowLine(true);
    // The route drawn last frame, then the new one.
    EventSender::receiveHitPoint.Raise(static_cast<int>(hitPoints.size()) - 1, maxReflections);
    hitPoints.clear();
    const rn::Transform& from = start->transform();
    ray = rn::Ray(from.position(), rn::Normalize(from.forward()));
    line->SetPositionCount(1);
    line->SetPosition(0, ray.origin);
    rayLength = maxLength;

    if (maxReflections >= 0) {
        int reflections = 0;
        bool ricochetsUsedUp = false;
        while (!ricochetsUsedUp && rn::Physics::Raycast(ray, hit, rayLength, reflectLayer)) {
            if (GlobalGameBools::playerOnSurface) {
                ColorLine(kWhite);
            }
            hitPoints.push_back(hit.point);
            if (reflections < maxReflections) {
                AddLinePoint(hit.point);
            }
            rayLength -= hit.distance;
            ray = rn::Ray(hit.point, rn::Reflect(ray.direction, hit.normal));
            reflections += 1;
            ricochetsUsedUp = reflections > maxReflections;  // the route ends on this wall
        }
        if (!ricochetsUsedUp) {
            EndRouteInOpenSpace(reflections);
        }
    }
    EventSender::receiveHitPoint.Raise(static_cast<int>(hitPoints.size()) - 1, maxReflections);
}

void PlayerController::EndRouteInOpenSpace(int reflectionsUsed) {
    if (!rn::Physics::Raycast(ray, hit, rayLength, notReflectLayer)) {
        if (GlobalGameBools::playerOnSurface) {
            ColorLine(kWhite);
        }
        const glm::vec3 end = ray.GetPoint(rayLength);
        hitPoints.push_back(end);
        AddLinePoint(end);
        return;
    }
    // A guard still standing is shown in the guards' colour; a defeated one leaves the colour.
    const auto* guard = hit.collider->gameObject().GetComponent<EnemyController>();
    if (guard && !guard->Defeat) {
        ColorLine(kGuardYellow);
    }
    hitPoints.push_back(hit.point);
    if (reflectionsUsed < maxReflections) {
        AddLinePoint(hit.point);
    }
}

void PlayerController::ForecastDash() {
    if (!dashBody_) {
        return;
    }
    forecast.Compute(*dashBody_, transform().position(), hitPoints, moveSpeed, easeType);
    if (forecast.Cut()) {
        CutLineAtForecastEnd();
    }
}

void PlayerController::CutLineAtForecastEnd() {
    rn::LineRenderer* line = lineRenderer.Get();
    if (!line || forecast.legEnds().empty()) {
        return;
    }
    // The start, the walls reached before the stop, and the stop itself, at the line's height.
    const float height = line->GetPosition(0).y;
    const int reached = static_cast<int>(forecast.legsRun()) - 1;
    line->SetPositionCount(1);
    for (int leg = 0; leg < reached; ++leg) {
        AddLinePoint(hitPoints[leg]);
    }
    const glm::vec3 stop = forecast.legEnds().back();
    AddLinePoint({stop.x, height, stop.z});
}

void PlayerController::KunaiRay() {
    rn::LineRenderer* line = lineRenderer.Get();
    const rn::GameObject* start = lineStartPoint.Get();
    if (!line || !start) {
        return;
    }
    ShowLine(true);
    const rn::Transform& from = start->transform();
    ray = rn::Ray(from.position(), rn::Normalize(from.forward()));
    rayLength = maxLength;
    kunaiTarget = rn::Physics::Raycast(ray, hit, maxLength, kunaiLayer) ? hit.point : ray.GetPoint(rayLength);
    line->SetPositionCount(2);
    line->SetPosition(0, ray.origin);
    line->SetPosition(1, kunaiTarget);
}
