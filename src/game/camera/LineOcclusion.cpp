/*
 * Each frame, copies the aim's route into a second line with a colour per point, faint where a ray
 * from the main camera is blocked. LateUpdate samples each segment, and where two neighbouring
 * samples differ it narrows down the edge and adds it in both looks. Points and colours grow
 * together through Add, so they stay equal in length.
 */
#include "game/camera/LineOcclusion.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"

namespace {

// A point this close in front of what hides it still counts as seen: the line lies on walls' faces.
constexpr float kSeenInFront = 0.05f;
// Each search halves the gap: one of 0.2 units shrinks to 0.2 / 64, about 0.003.
constexpr int kEdgeSearches = 6;

}  // namespace

void LineOcclusion::LateUpdate() {
    const rn::LineRenderer* line = lineRenderer.Get();
    rn::LineRenderer* drawn = drawnLine.Get();
    const rn::Camera* camera = rn::Camera::main();
    if (!line || !drawn) {
        return;
    }
    // Needing two points also makes route.front() below valid.
    const bool shown = camera && line->enabled() && line->positionCount() >= 2;
    if (drawn->enabled() != shown) {
        drawn->SetEnabled(shown);
    }
    if (!shown) {
        return;
    }
    if (drawn->sharedMaterial() != line->sharedMaterial()) {
        drawn->SetSharedMaterial(line->sharedMaterial());
    }
    const glm::vec3 eye = camera->transform().position();
    const std::vector<glm::vec3>& route = line->positions();
    points_.clear();
    colors_.clear();
    bool wasHidden = Hidden(eye, route.front());
    Add(route.front(), wasHidden);
    for (std::size_t index = 1; index < route.size(); ++index) {
        const glm::vec3 from = route[index - 1];
        const glm::vec3 to = route[index];
        // A segment 0.5 long with a step of 0.2 gives 2.5, rounded up to 3 samples. The minimum of
        // 1 covers repeated points, whose zero length would otherwise divide by zero below.
        const int samples = std::max(1, static_cast<int>(std::ceil(glm::distance(from, to) / step)));
        float last = 0.0f;
        for (int sample = 1; sample <= samples; ++sample) {
            const float at = static_cast<float>(sample) / static_cast<float>(samples);
            const bool hidden = Hidden(eye, glm::mix(from, to, at));
            if (hidden != wasHidden) {
                // Where it goes out of sight or comes back, twice: once in each look.
                float low = last;
                float high = at;
                for (int search = 0; search < kEdgeSearches; ++search) {
                    const float middle = (low + high) / 2.0f;
                    // Keeps low on the side that looks like the previous sample and high on the
                    // changed side, so the edge stays between them.
                    if (Hidden(eye, glm::mix(from, to, middle)) == wasHidden) {
                        low = middle;
                    } else {
                        high = middle;
                    }
                }
                const glm::vec3 edge = glm::mix(from, to, (low + high) / 2.0f);
                Add(edge, wasHidden);
                Add(edge, hidden);
                wasHidden = hidden;
            }
            last = at;
        }
        Add(to, wasHidden);
    }
    drawn->SetPositions(points_);
    drawn->SetPointColors(colors_);
}

bool LineOcclusion::Hidden(const glm::vec3& eye, const glm::vec3& point) const {
    const glm::vec3 way = point - eye;
    const float distance = glm::length(way);
    rn::RaycastHit hit;
    // The distance test also keeps the division from meeting zero. A point 10 units away is
    // checked up to 9.95.
    return distance > kSeenInFront &&
           rn::Physics::Raycast(rn::Ray(eye, way / distance), hit, distance - kSeenInFront, occluders);
}

void LineOcclusion::Add(const glm::vec3& point, bool hidden) {
    points_.push_back(point);
    colors_.push_back(hidden ? glm::vec4(1.0f, 1.0f, 1.0f, hiddenAlpha) : glm::vec4(1.0f));
}
