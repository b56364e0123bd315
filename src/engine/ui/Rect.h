#pragma once

#include <glm/glm.hpp>

namespace rn {

// An axis-aligned rectangle: corner (x, y) at the lower left, then width and height.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static Rect MinMax(glm::vec2 min, glm::vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Edges included, so a point on the border of two touching rectangles is in both.
    bool Contains(glm::vec2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    // The point at normalized coordinates (0, 0 = lower left; 1, 1 = upper right).
    glm::vec2 PointAt(glm::vec2 normalized) const { return min() + normalized * size(); }

    bool operator==(const Rect&) const = default;
};

}  // namespace rn
