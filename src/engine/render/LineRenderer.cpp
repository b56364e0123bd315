/*
 * Keeps a line's points, style and tints, and turns them into a camera-facing ribbon when a draw
 * list is collected. Both the bounds and the drawing go through WorldPoints, so they agree on
 * where the line is. In local space that call refills one shared scratch vector, so the span it
 * returns holds only until the next call or a change to the points.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/DefaultMaterials.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

namespace rn {

void LineRenderer::SetPositionCount(int count) {
    // Points below the new count keep their positions; a negative count empties the line.
    positions_.resize(static_cast<std::size_t>(std::max(count, 0)), glm::vec3(0.0f));
}

bool LineRenderer::InRange(int index) const {
    if (index >= 0 && index < positionCount()) {
        return true;
    }
    LogError("line '" + gameObject().name() + "': point " + std::to_string(index) + " is outside its " +
             std::to_string(positionCount()) + " points");
    return false;
}

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
    if (InRange(index)) {
        positions_[index] = position;
    }
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    return InRange(index) ? positions_[index] : glm::vec3(0.0f);
}

void LineRenderer::SetPositions(std::span<const glm::vec3> positions) {
    positions_.assign(positions.begin(), positions.end());
}

std::span<const glm::vec3> LineRenderer::WorldPoints() const {
    if (useWorldSpace_) {
        return positions_;
    }
    // Recomputed on each call, so a moved object needs no notification. The w of 1 lets the
    // matrix's translation apply.
    const glm::mat4 model = transform().localToWorldMatrix();
    worldPoints_.clear();
    for (const glm::vec3& point : positions_) {
        worldPoints_.push_back(glm::vec3(model * glm::vec4(point, 1.0f)));
    }
    return worldPoints_;
}

Aabb LineRenderer::bounds() const {
    const std::span<const glm::vec3> points = WorldPoints();
    if (points.empty()) {
        return {transform().position(), glm::vec3(0.0f)};
    }
    glm::vec3 low = points[0], high = points[0];
    for (const glm::vec3& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // Widths in between are blends of the two ends, so the wider end covers them all: widths 0.2
    // and 0.6 pad every axis by 0.3.
    const float halfWidth = std::max(style_.startWidth, style_.endWidth) * 0.5f;
    return Aabb::FromMinMax(low - halfWidth, high + halfWidth);
}

void LineRenderer::Collect(DrawList& draws) const {
    // Leaves before AddUnlit, since BuildLineRibbon would add nothing for so few points.
    if (positions_.size() < 2) {
        return;
    }
    const Material& material = FirstMaterialOrDefault();
    const std::span<const glm::vec3> points = WorldPoints();
    // The mean of the points, not the middle of their box: x values 0, 0 and 3 give 1.
    glm::vec3 center(0.0f);
    for (const glm::vec3& point : points) {
        center += point;
    }
    center /= static_cast<float>(points.size());
    UnlitGeometry& geometry = draws.AddUnlit(material, material.mainTexture().get(), center, sortingOrder());
    BuildLineRibbon(points, style_, draws.view().position, geometry, pointColors_);
}

const std::shared_ptr<Material>& LineRenderer::DefaultMaterial() const {
    return DefaultMaterials::Sprite();
}

}  // namespace rn
