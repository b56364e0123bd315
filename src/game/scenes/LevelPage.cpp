/*
 * Builds the level selection panel as a tree of UI objects and wires up the components that run
 * it. BuildLevelPage lays out the panel and hands the window to BuildGrid, which gives it a
 * content strip with its layout, scroller, culling and button manager. No numbered button is made
 * at this point: the manager receives MakeLevelButton as its template, along with the shared level
 * list. The header and footer come last because they hide whatever scrolls past the window's
 * edges.
 */
#include "game/scenes/LevelPage.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/HudIcons.h"
#include "game/level/GameFieldContainer.h"
#include "game/menu/ButtonAnimation.h"
#include "game/menu/IconLayout.h"
#include "game/menu/LevelButtonsManager.h"
#include "game/menu/LevelSelectionButton.h"
#include "game/menu/MenuIcons.h"
#include "game/menu/ScrollButtonsContainer.h"
#include "game/menu/ViewportCulling.h"
#include "game/frame/GameLayers.h"
#include "game/scenes/UiParts.h"

using namespace UiParts;

namespace {

constexpr glm::vec2 kPanelSize{960.0f, 740.0f};
constexpr glm::vec2 kPanelPosition{-330.0f, 20.0f};
// Opaque strips over the window's top and bottom edges, so buttons scrolled half out are cut clean.
constexpr float kCover = 110.0f;
constexpr float kEdge = 10.0f;
// The height left between the two strips: 740 - 2 * (110 + 10) = 500. Changing kCover or kEdge
// resizes the window with them.
constexpr glm::vec2 kWindowSize{900.0f, kPanelSize.y - 2.0f * (kCover + kEdge)};

constexpr float kButtonSize = 140.0f;
constexpr int kButtonsPerRow = 5;
constexpr float kButtonStep = 180.0f;
constexpr float kTopGap = 20.0f;

// Buttons hang from the content's top left; the layout moves their centres.
void BuildGrid(rn::GameObject& window, rn::Canvas& pageCanvas,
               std::shared_ptr<const GameFieldContainer> fields) {
    // Outer width of a full row, four steps plus one button: 180 * 4 + 140 = 860, which leaves 20
    // free on each side of the 900-wide window.
    const float contentWidth = kButtonStep * (kButtonsPerRow - 1) + kButtonSize;
    rn::GameObject& content = Element("LevelButtons", window.transform(),
                                      {kTopCenter, kTopCenter, {0.0f, -kTopGap}, {contentWidth, 10.0f}});

    IconLayout& layout = content.AddComponent<IconLayout>();
    layout.iconsPerRow = kButtonsPerRow;
    layout.horizontalSpacing = kButtonStep - 100.0f;
    layout.verticalSpacing = kButtonStep - kButtonSize;
    // Centre of the first button, (70, -70): half a button in from the content's top left corner,
    // so its plate starts flush with that corner.
    layout.startingPosition = {kButtonSize / 2.0f, -kButtonSize / 2.0f};

    // Made after the content so that it lies over the buttons. It is fully transparent and starts
    // disabled; the scroller gets a pointer to it below.
    rn::Image& shield =
        Picture(Stretched("DragShield", window.transform()), rn::Sprite{}, glm::vec4(0.0f), true);
    shield.SetEnabled(false);

    ScrollButtonsContainer& scroller = window.AddComponent<ScrollButtonsContainer>();
    scroller.buttonsContainer = content.GetComponent<rn::RectTransform>();
    scroller.parent = window.GetComponent<rn::RectTransform>();
    scroller.canvas = &pageCanvas;
    scroller.dragShield = &shield;

    ViewportCulling& culling = window.AddComponent<ViewportCulling>();
    culling.content = content.GetComponent<rn::RectTransform>();
    // The strips are kCover tall and meet the window's edges, so the culling is given that same
    // height above and below.
    culling.coverAbove = kCover;
    culling.coverBelow = kCover;

    // The manager and the scroller point at each other, so the last link can only be set once both
    // exist.
    LevelButtonsManager& manager = content.AddComponent<LevelButtonsManager>();
    manager.fieldContainer = std::move(fields);
    manager.iconLayout = &layout;
    manager.buttonTemplate = MakeLevelButton;
    manager.scroll = &scroller;
    scroller.levelButtonsManager = &manager;
}

rn::GameObject& Cover(const std::string& name, rn::Transform& panel, glm::vec2 anchor, float offset) {
    // The anchor doubles as the pivot, so the offset runs from the panel's edge to the strip's own
    // edge: -10 at the top, +10 at the bottom. The width is 960 - 20 - 20 = 920, a little more
    // than the window's 900, so a button is covered across its whole width.
    rn::GameObject& cover =
        Element(name, panel, {anchor, anchor, {0.0f, offset}, {kPanelSize.x - 2.0f * kEdge - 20.0f, kCover}});
    Picture(cover, rn::Sprite{}, kPanel, true);
    return cover;
}

void BuildTrainingButton(rn::Transform& header) {
    rn::Button& button = PlateButton("Training", header, At(kMiddleRight, {-30.0f, 0.0f}, {300.0f, 84.0f}),
                                     "Training", kGo, kBody);
    // The same component as on the numbered buttons, told apart by the flag. It is given no stars
    // and no locker.
    LevelSelectionButton& training = button.gameObject().AddComponent<LevelSelectionButton>();
    training.button = &button;
    training.trainTevel = true;
    button.gameObject().AddComponent<ButtonAnimation>().anim = ButtonAnimation::Animation::ShakeScale;
}

}  // namespace

rn::GameObject* MakeLevelButton() {
    rn::GameObject* root = rn::GameObject::Create("LevelButton");
    root->SetLayer(Layer::UI);
    rn::RectTransform& layout = rn::RequireRectTransform(*root);
    // Anchored to the parent's top left, the corner from which the grid's layout counts.
    layout.SetAnchors(kTopLeft, kTopLeft);
    layout.SetSizeDelta(glm::vec2(kButtonSize));
    root->AddComponent<rn::Canvas>();
    Picture(*root, HudIcons::Panel(), kAccent, true);
    rn::Button& button = root->AddComponent<rn::Button>();

    Label("Label", root->transform(), Centered({0.0f, 20.0f}, {kButtonSize, 120.0f}), kCaption,
          rn::TextAnchor::MiddleCenter, true);
    LevelSelectionButton& selection = root->AddComponent<LevelSelectionButton>();
    selection.button = &button;
    for (int i = 0; i < 3; ++i) {
        // Taking 1 from i centres the row: offsets -36, 0 and 36, with a gap of 2 between 34-wide
        // stars. They are pushed left to right, so stars[0] is the leftmost.
        selection.stars.push_back(&Picture("Star" + std::to_string(i + 1), root->transform(),
                                           Centered({(i - 1) * 36.0f, -52.0f}, {34.0f, 34.0f}),
                                           MenuIcons::LevelStar()));
    }
    // In the very corner, clear of a two-figure number.
    selection.locker =
        &Picture("Lock", root->transform(), Centered({64.0f, 64.0f}, {30.0f, 30.0f}), HudIcons::Lock());
    root->AddComponent<ButtonAnimation>().anim = ButtonAnimation::Animation::Scale;
    return root;
}

void BuildLevelPage(rn::Transform& page, rn::Canvas& pageCanvas,
                    std::shared_ptr<const GameFieldContainer> fields) {
    rn::GameObject& panel = Element("LevelPanel", page, Centered(kPanelPosition, kPanelSize));
    // Upright, the panel gives up its shift of -330 to the side and keeps its height.
    MovesWhenUpright(panel, {0.0f, kPanelPosition.y});
    Picture(panel, HudIcons::Panel(), kPanel, true);
    // The centre hangs 10 + 110 + 250 = 370 below the panel's top, so the window spans 120 to 620
    // and fits exactly between the strips.
    rn::GameObject& window =
        Element("LevelWindow", panel.transform(),
                {kTopCenter, kCenter, {0.0f, -(kEdge + kCover + kWindowSize.y / 2.0f)}, kWindowSize});
    BuildGrid(window, pageCanvas, std::move(fields));

    // Drawn after the window, over the buttons that stick out of it.
    rn::GameObject& header = Cover("Header", panel.transform(), kTopCenter, -kEdge);
    Label("Title", header.transform(), At(kMiddleLeft, {30.0f, 0.0f}, {520.0f, 90.0f}), kHeading,
          rn::TextAnchor::MiddleLeft, true)
        .SetText("Choose a level");
    BuildTrainingButton(header.transform());
    rn::GameObject& footer = Cover("Footer", panel.transform(), kBottomCenter, kEdge);
    Label("Hint", footer.transform(), Centered({0.0f, 0.0f}, {880.0f, 60.0f}), kCaption,
          rn::TextAnchor::MiddleCenter)
        .SetText("Drag the list or turn the wheel to see more levels");
}
