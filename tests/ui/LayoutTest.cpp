/*
 * Checks where UI rectangles land on the screen, given anchors, pivot, size and offset, and what
 * happens when the parent resizes, the transform moves or the window changes. The tests build a
 * tree with the UiFixture helpers, change it, and compare WorldRect() in screen pixels with
 * rectangles worked out by hand, y growing upwards. Unless a test sets another size, the screen
 * equals the 1920×1080 reference, so one canvas unit is one pixel and the canvas centre is (960,
 * 540).
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBatch.h"

namespace rn::test {
namespace {

class Layout : public UiFixture {};

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

struct AnchorCase {
    const char* what;
    // Anchors are fractions of the parent, the pivot a fraction of the element itself. sizeDelta
    // is added to the span between the anchors, so it is the whole size when they coincide.
    glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect screen;  // where the element lands on a 1920×1080 screen, inside a 1000×500 panel at (100, 200)
};

// The margin case, traced: the anchors span 1000×500, a sizeDelta of -40 leaves 960×460, and
// centring that on (600, 450) puts the corner at (120, 220). With the off-centre pivot the anchor
// is again (600, 450), and the corner lies 0.25 × 100 to the left and 0.75 × 40 below, at (575,
// 420).
TEST_F(Layout, AnchorsPivotAndOffsetsPlaceTheRectangleInItsParent) {
    const AnchorCase cases[] = {
        {"centred point anchor",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {0, 0},
         {550, 425, 100, 50}},
        {"lower-left corner, pivot there too",
         {0, 0},
         {0, 0},
         {0, 0},
         {100, 50},
         {10, 20},
         {110, 220, 100, 50}},
        {"upper-right corner, pivot there too",
         {1, 1},
         {1, 1},
         {1, 1},
         {100, 50},
         {-10, -20},
         {990, 630, 100, 50}},
        {"top edge, pivot at the element's top",
         {0.5f, 1},
         {0.5f, 1},
         {0.5f, 1},
         {200, 40},
         {0, 0},
         {500, 660, 200, 40}},
        {"stretched over the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 200, 1000, 500}},
        {"stretched with a 20-unit margin",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-40, -40},
         {0, 0},
         {120, 220, 960, 460}},
        {"stretched across the bottom half",
         {0, 0},
         {1, 0.5f},
         {0.5f, 0},
         {0, 0},
         {0, 5},
         {100, 205, 1000, 250}},
        {"pivot off-centre moves the rectangle, not the anchor",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.25f, 0.75f},
         {100, 40},
         {0, 0},
         {575, 420, 100, 40}},
    };
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = MakeElement("panel", canvas, {0, 0}, {1000, 500});
    // With anchors and pivot both at the lower left, the anchored position is that of the panel's
    // own corner; as MakeElement leaves it, it would be measured from the canvas centre.
    panel.SetAnchors({0, 0}, {0, 0});
    panel.SetPivot({0, 0});
    panel.SetAnchoredPosition({100, 200});
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform& element = MakeElement(c.what, panel, {0, 0}, {0, 0});
        element.SetAnchors(c.anchorMin, c.anchorMax);
        element.SetPivot(c.pivot);
        element.SetSizeDelta(c.sizeDelta);
        element.SetAnchoredPosition(c.anchoredPosition);
        ExpectRect(element.WorldRect(), c.screen);
        EXPECT_NEAR(element.anchoredPosition().x, c.anchoredPosition.x, 1e-4f);
        EXPECT_NEAR(element.anchoredPosition().y, c.anchoredPosition.y, 1e-4f);
    }
}

// The panel stays centred and grows to 800×600, so its upper right corner reaches (1360, 840). The
// corner element keeps 10 units from it, which puts its own lower left at (1300, 780). The fill
// stays 20 units smaller than the panel on both axes.
TEST_F(Layout, ChildrenFollowTheirAnchorsWhenTheParentResizes) {
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = MakeElement("panel", canvas, {0, 0}, {400, 200});
    RectTransform& corner = MakeElement("corner", panel, {-10, -10}, {50, 50});
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    RectTransform& fill = MakeElement("fill", panel, {0, 0}, {-20, -20});
    fill.SetAnchors({0, 0}, {1, 1});

    panel.SetSizeDelta({800, 600});

    ExpectRect(panel.WorldRect(), {560, 240, 800, 600});
    ExpectRect(corner.WorldRect(), {1300, 780, 50, 50});
    ExpectRect(fill.WorldRect(), {570, 250, 780, 580});
    EXPECT_EQ(corner.anchoredPosition(), glm::vec2(-10, -10));
}

TEST_F(Layout, MovingTheTransformMovesTheAnchoredPosition) {
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = MakeElement("panel", canvas, {0, 0}, {400, 200});
    RectTransform& button = MakeElement("button", panel, {30, 40}, {100, 50});
    button.SetAnchors({0, 0}, {0, 0});

    // What a tween of the local position does.
    button.transform().SetLocalPosition(button.transform().localPosition() + glm::vec3(0, 50, 0));
    EXPECT_EQ(button.anchoredPosition(), glm::vec2(30, 90));

    // And the move survives a resize of the parent.
    panel.SetSizeDelta({600, 400});
    // The resized panel has its lower left corner at (660, 340). The button's centre is 30 and 90
    // from there, and half its size comes off to reach its corner, (640, 405).
    ExpectRect(button.WorldRect(), {660 + 30 - 50, 340 + 90 - 25, 100, 50});
}

TEST_F(Layout, ScaleAndRotationTurnAboutThePivot) {
    Canvas& canvas = MakeCanvas();
    RectTransform& element = MakeElement("element", canvas, {100, 0}, {100, 50});
    element.SetPivot({0, 0});
    element.transform().SetLocalScale({2, 2, 1});
    ExpectRect(element.WorldRect(), {1060, 540, 200, 100});

    element.transform().SetLocalScale({1, 1, 1});
    element.transform().SetLocalEulerAngles({0, 0, 90});
    // A quarter turn anticlockwise about the pivot at (1060, 540) sends the 50-unit height to the
    // left, so x runs from 1010 to 1060, and the 100-unit width upwards.
    ExpectRect(element.WorldRect(), {1010, 540, 50, 100});
    EXPECT_TRUE(element.ContainsScreenPoint({1030, 600}));
    EXPECT_FALSE(element.ContainsScreenPoint({1090, 560}));  // inside the unturned rectangle only
}

struct ScaleCase {
    const char* what;
    glm::vec2 screen;
    ScreenMatchMode mode;
    float match;
    float scale;
};

// Expand takes the smaller of the two ratios: on the upright phone 1080 / 1920 = 0.5625 wins over
// 2400 / 1080. Matching blends the logarithms of the ratios, so 2 and 1 at 0.5 give the square
// root of 2 where a plain average would give 1.5. A window of zero size yields 1 and not 0.
TEST_F(Layout, CanvasScalesTheReferenceResolutionToTheScreen) {
    const ScaleCase cases[] = {
        {"the reference itself", {1920, 1080}, ScreenMatchMode::Expand, 0, 1.0f},
        {"a smaller desktop window", {1280, 720}, ScreenMatchMode::Expand, 0, 2.0f / 3.0f},
        {"a phone held upright keeps the width", {1080, 2400}, ScreenMatchMode::Expand, 0, 0.5625f},
        {"an ultra-wide screen keeps the height", {2560, 1080}, ScreenMatchMode::Expand, 0, 1.0f},
        {"a landscape phone, taller than 16:9", {2400, 1080}, ScreenMatchMode::Expand, 0, 1.0f},
        {"matching the width", {3840, 1080}, ScreenMatchMode::MatchWidthOrHeight, 0, 2.0f},
        {"matching the height", {3840, 1080}, ScreenMatchMode::MatchWidthOrHeight, 1, 1.0f},
        {"halfway, in log space", {3840, 1080}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, std::sqrt(2.0f)},
        {"a minimized window", {0, 0}, ScreenMatchMode::Expand, 0, 1.0f},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(CanvasScaleFactor(c.screen, {1920, 1080}, c.mode, c.match), c.scale, 1e-5f);
    }
}

TEST_F(Layout, ScreenCanvasCoversTheWindowInReferenceUnits) {
    SetScreen(1280, 720);
    Canvas& canvas = MakeCanvas();
    RectTransform& topRight = MakeElement("topRight", canvas, {0, 0}, {192, 108});
    topRight.SetAnchors({1, 1}, {1, 1});
    topRight.SetPivot({1, 1});

    ExpectRect(canvas.GetComponent<RectTransform>()->rect(), {-960, -540, 1920, 1080});
    ExpectRect(topRight.WorldRect(), {1280 - 128, 720 - 72, 128, 72});

    // The same canvas has to follow a size change after it was laid out. At scale 0.5625 it is
    // about 4266.7 units high, and the 192×108 element covers 108×60.75 pixels.
    SetScreen(1080, 2400);
    ExpectRect(canvas.GetComponent<RectTransform>()->rect(),
               {-960, -2400 / 0.5625f / 2, 1920, 2400 / 0.5625f});
    ExpectRect(topRight.WorldRect(), {1080 - 108, 2400 - 60.75f, 108, 60.75f});
}

TEST_F(Layout, TemplateInstantiatedUnderAParentKeepsItsAnchoredPosition) {
    Canvas& canvas = MakeCanvas();
    RectTransform& list = MakeElement("list", canvas, {0, 0}, {600, 400});
    const Template button = [] {
        GameObject* object = GameObject::Create("button");
        RectTransform& layout = RequireRectTransform(*object);
        layout.SetAnchors({0, 1}, {0, 1});
        layout.SetPivot({0, 1});
        layout.SetSizeDelta({100, 80});
        layout.SetAnchoredPosition({10, -10});
        return object;
    };
    // The template was laid out without a parent, so its offset has to be applied afresh from the
    // list's upper left corner at (660, 740).
    GameObject* made = Instantiate(button, &list.transform());
    RectTransform& layout = *made->GetComponent<RectTransform>();
    EXPECT_EQ(layout.anchoredPosition(), glm::vec2(10, -10));
    ExpectRect(layout.WorldRect(), {660 + 10, 740 - 10 - 80, 100, 80});
}

TEST_F(Layout, DrawingAndQueriesAgreeUnderAnObjectWithoutARectangle) {
    Canvas& canvas = MakeCanvas();
    GameObject* group = GameObject::Create("group", &canvas.transform());
    group->transform().SetLocalPosition({100, 50, 0});
    GameObject* object = GameObject::Create("element", &group->transform());
    object->AddComponent<Image>();
    RectTransform& element = RequireRectTransform(*object);
    element.SetSizeDelta({20, 20});
    element.SetAnchors({1, 1}, {1, 1});
    element.SetAnchoredPosition({10, 10});

    // Asked before the batch is built and again after it, to show that building a frame doesn't
    // shift the answer.
    const Rect asked = element.WorldRect();
    UiBatch batch;
    batch.Build();
    EXPECT_EQ(Bounds(batch.overlay), asked);  // drawn where it says it is
    EXPECT_EQ(element.WorldRect(), asked);
    // No rectangle to anchor to: the anchors meet at the group's origin.
    ExpectRect(asked, {960 + 100 + 10 - 10, 540 + 50 + 10 - 10, 20, 20});
}

}  // namespace
}  // namespace rn::test
