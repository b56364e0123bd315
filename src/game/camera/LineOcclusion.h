#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace rn {
class LineRenderer;
}  // namespace rn

// The aim line is drawn over everything, so a stretch behind a wall would look as if it ran in
// front of it: such stretches are drawn faint instead. The aim lays out its line (kept at no
// width, so unseen); this draws it as a second line, split where it goes out of sight and comes
// back, in the aim line's look.
class LineOcclusion : public rn::Component {
public:
    rn::Ref<rn::LineRenderer> lineRenderer;  // the aim's
    rn::Ref<rn::LineRenderer> drawnLine;
    std::uint32_t occluders = 0;  // what can stand between the camera and the line
    float hiddenAlpha = 0.3f;
    float step = 0.2f;  // world units between the points looked at

protected:
    void LateUpdate() override;

private:
    bool Hidden(const glm::vec3& eye, const glm::vec3& point) const;
    void Add(const glm::vec3& point, bool hidden);

    std::vector<glm::vec3> points_;
    std::vector<glm::vec4> colors_;
};
