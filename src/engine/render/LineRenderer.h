#pragma once

#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/LineRibbon.h"
#include "engine/render/Renderer.h"

namespace rn {

// A ribbon through a list of points that always turns its face to the camera. Without a material
// of its own it draws with the shared white "Sprites/Default" one; the colours tint per vertex.
class LineRenderer : public Renderer {
public:
    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points start at the origin.
    void SetPositionCount(int count);
    // Indices outside the line log an error and change nothing (reads give the origin).
    void SetPosition(int index, const glm::vec3& position);
    glm::vec3 GetPosition(int index) const;
    void SetPositions(std::span<const glm::vec3> positions);
    const std::vector<glm::vec3>& positions() const { return positions_; }
    // A tint for each point, over the start and end colours; used only while there is one for
    // every point (a change in the number of points leaves them unused until set again).
    void SetPointColors(std::span<const glm::vec4> colors) {
        pointColors_.assign(colors.begin(), colors.end());
    }
    const std::vector<glm::vec4>& pointColors() const { return pointColors_; }

    float startWidth() const { return style_.startWidth; }
    void SetStartWidth(float width) { style_.startWidth = width; }
    float endWidth() const { return style_.endWidth; }
    void SetEndWidth(float width) { style_.endWidth = width; }
    const glm::vec4& startColor() const { return style_.startColor; }
    void SetStartColor(const glm::vec4& color) { style_.startColor = color; }
    const glm::vec4& endColor() const { return style_.endColor; }
    void SetEndColor(const glm::vec4& color) { style_.endColor = color; }
    bool loop() const { return style_.loop; }
    void SetLoop(bool loop) { style_.loop = loop; }
    LineTextureMode textureMode() const { return style_.textureMode; }
    void SetTextureMode(LineTextureMode mode) { style_.textureMode = mode; }
    // Points are world positions (true) or in the object's own space (false).
    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }

    Aabb bounds() const override;
    void Collect(DrawList& draws) const override;

protected:
    const std::shared_ptr<Material>& DefaultMaterial() const override;

private:
    bool InRange(int index) const;
    std::span<const glm::vec3> WorldPoints() const;

    std::vector<glm::vec3> positions_;
    std::vector<glm::vec4> pointColors_;
    RibbonStyle style_;
    bool useWorldSpace_ = true;
    mutable std::vector<glm::vec3> worldPoints_;  // reused every frame
};

}  // namespace rn
