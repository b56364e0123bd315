#include <gmock/gmock.h>

#include <vector>

#include "game/hud/CardPlacement.h"

namespace hud_test {
namespace {

constexpr glm::vec2 kCard{200.0f, 100.0f};
constexpr float kClearance = 10.0f;
const rn::Rect kScreen{0.0f, 0.0f, 1000.0f, 600.0f};

rn::Rect CardAt(glm::vec2 center) {
    return rn::Rect::MinMax(center - kCard * 0.5f, center + kCard * 0.5f);
}

struct Case {
    const char* what;
    glm::vec2 about;
    std::vector<SightPoint> keepInSight;
    glm::vec2 expected;
};

TEST(CardPlacement, GoesBesideWhatItIsAboutOnTheFirstSideThatCoversNothingAndStaysOnScreen) {
    const Case cases[] = {
        {"room on the right", {400.0f, 300.0f}, {}, {510.0f, 300.0f}},
        {"a guard on the right: the left",
         {400.0f, 300.0f},
         {SightPoint{{520.0f, 300.0f}}},
         {290.0f, 300.0f}},
        {"guards on both sides: above",
         {400.0f, 300.0f},
         {SightPoint{{520.0f, 300.0f}}, SightPoint{{280.0f, 300.0f}}},
         {400.0f, 360.0f}},
        {"at the right edge: the left", {980.0f, 300.0f}, {}, {870.0f, 300.0f}},
        {"at the top corner: kept inside", {20.0f, 590.0f}, {}, {130.0f, 550.0f}},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const glm::vec2 center = PlaceCardBeside(c.about, kCard, kScreen, c.keepInSight, kClearance);
        EXPECT_FLOAT_EQ(center.x, c.expected.x);
        EXPECT_FLOAT_EQ(center.y, c.expected.y);
        const rn::Rect card = CardAt(center);
        EXPECT_GE(card.xMin(), kScreen.xMin());
        EXPECT_LE(card.xMax(), kScreen.xMax());
        EXPECT_GE(card.yMin(), kScreen.yMin());
        EXPECT_LE(card.yMax(), kScreen.yMax());
        EXPECT_FALSE(card.Contains(c.about));
    }
}

TEST(CardPlacement, WhenEverySideCoversSomethingTheLeastCoveredWins) {
    // Two in the way on the right, the left and above, one below.
    const std::vector<SightPoint> crowd{{{520.0f, 300.0f}}, {{560.0f, 300.0f}}, {{280.0f, 300.0f}},
                                        {{240.0f, 300.0f}}, {{400.0f, 370.0f}}, {{420.0f, 380.0f}},
                                        {{400.0f, 240.0f}}};
    const glm::vec2 center = PlaceCardBeside({400.0f, 300.0f}, kCard, kScreen, crowd, kClearance);
    EXPECT_FLOAT_EQ(center.x, 400.0f);
    EXPECT_FLOAT_EQ(center.y, 240.0f);
}

TEST(CardPlacement, HidesAStretchOfTheRouteRatherThanAFigure) {
    // A band no taller than the card: only the left and the right are left, three route points on one,
    // a guard on the other.
    const rn::Rect band{0.0f, 250.0f, 1000.0f, 100.0f};
    const std::vector<SightPoint> crowd{
        {{520.0f, 300.0f}, 1}, {{560.0f, 300.0f}, 1}, {{600.0f, 300.0f}, 1}, {{280.0f, 300.0f}, 10}};
    const glm::vec2 center = PlaceCardBeside({400.0f, 300.0f}, kCard, band, crowd, kClearance);
    EXPECT_FLOAT_EQ(center.x, 510.0f);
    EXPECT_FLOAT_EQ(center.y, 300.0f);
}

}  // namespace
}  // namespace hud_test
