#include "game/hud/CardPlacement.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// The card must not hide what it is about any more than a figure.
constexpr int kAboutWeight = 10;

glm::vec2 KeptInside(glm::vec2 center, glm::vec2 half, const rn::Rect& area) {
    // An area smaller than the card keeps the card's top left corner on screen, where its picture is.
    const glm::vec2 low = area.min() + half;
    const glm::vec2 high = area.max() - half;
    return {high.x < low.x ? low.x : std::clamp(center.x, low.x, high.x),
            high.y < low.y ? high.y : std::clamp(center.y, low.y, high.y)};
}

int Covered(glm::vec2 center, glm::vec2 half, glm::vec2 about, std::span<const SightPoint> keepInSight,
            float clearance) {
    // The card keeps its clearance from what it keeps in sight; the point it is about sits right at
    // that distance.
    int covered = rn::Rect::MinMax(center - half, center + half).Contains(about) ? kAboutWeight : 0;
    const rn::Rect cleared = rn::Rect::MinMax(center - half - clearance, center + half + clearance);
    for (const SightPoint& point : keepInSight) {
        covered += cleared.Contains(point.at) ? point.weight : 0;
    }
    return covered;
}

}  // namespace

glm::vec2 PlaceCardBeside(glm::vec2 about, glm::vec2 cardSize, const rn::Rect& area,
                          std::span<const SightPoint> keepInSight, float clearance) {
    const glm::vec2 half = cardSize * 0.5f;
    const glm::vec2 reach = half + clearance;
    const std::array<glm::vec2, 8> sides{
        about + glm::vec2(reach.x, 0.0f),
        about - glm::vec2(reach.x, 0.0f),
        about + glm::vec2(0.0f, reach.y),
        about - glm::vec2(0.0f, reach.y),
        about + reach,
        about - reach,
        about + glm::vec2(-reach.x, reach.y),
        about + glm::vec2(reach.x, -reach.y),
    };
    glm::vec2 best = KeptInside(sides[0], half, area);
    int bestCovered = std::numeric_limits<int>::max();
    for (const glm::vec2 side : sides) {
        const glm::vec2 center = KeptInside(side, half, area);
        const int covered = Covered(center, half, about, keepInSight, clearance);
        if (covered < bestCovered) {
            best = center;
            bestCovered = covered;
        }
        if (covered == 0) {
            break;
        }
    }
    return best;
}
