#include "game/scenes/GameHud.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/GlobalGameBools.h"
#include "game/hud/AbilityIcons.h"
#include "game/hud/ControlButtonsManager.h"
#include "game/content/HudIcons.h"
#include "game/hud/HudOrientation.h"
#include "game/hud/LabelBacking.h"
#include "game/hud/UIUpdateManager.h"
#include "game/menu/MenuIcons.h"
#include "game/frame/GameLayers.h"
#include "game/scenes/UiParts.h"

namespace {

using namespace UiParts;

// Reference units of a 1920x1080 canvas.
constexpr float kMargin = 40.0f;
constexpr glm::vec2 kCounterSize{360.0f, 100.0f};
constexpr float kCounterGap = 20.0f;
constexpr float kAbilityCounterHeight = 130.0f;
constexpr float kStarsMeaningHeight = 30.0f;  // the line under the stars reaches this far below them
// A phone held upright lays out 1200 units across (the result panel and a margin), not 1920.
constexpr glm::vec2 kPortraitReference{1200.0f, 1920.0f};
// The level name sits at the top in the middle, or below the counter column on an upright phone.
constexpr glm::vec2 kComboLandscape{0.0f, -kMargin};
// Comes to -440: the margin of 40, two plain rows of 120, the ability counter's 130 and a gap of
// 30. The column itself ends at 410.
constexpr glm::vec2 kComboPortrait{
    0.0f, -(kMargin + 2 * (kCounterSize.y + kCounterGap) + kAbilityCounterHeight + 30.0f)};

// A shaded plate in the top-left column with an icon and the label beside it.
rn::Text& Counter(const std::string& name, rn::Transform& parent, int row, float height,
                  const rn::Sprite& icon, rn::Image** iconImage = nullptr) {
    // Rows step by the plain counter's height and the gap, whatever `height` is: rows 0, 1 and 2
    // start at 40, 160 and 280. A plate taller than 120 must therefore be the last in the column,
    // or it would run into the next one.
    const float top = kMargin + row * (kCounterSize.y + kCounterGap);
    rn::GameObject& plate =
        Element(name, parent, {kTopLeft, kTopLeft, {kMargin, -top}, {kCounterSize.x, height}});
    Picture(plate, HudIcons::Panel(), kShade);
    // Taken from the plain height, not from `height`, so icons are 76 units in the taller plate
    // too.
    const float iconSize = kCounterSize.y - 24.0f;
    rn::Image& image = Picture("Icon", plate.transform(),
                               {kMiddleLeft, kMiddleLeft, {14.0f, 0.0f}, {iconSize, iconSize}}, icon);
    if (iconImage) {
        *iconImage = &image;
    }
    // The icon spans 14 to 90, so a label starting at 106 clears it by 16 and is 360 - 106 - 10 =
    // 244 wide.
    const float labelLeft = iconSize + 30.0f;
    return Label(
        "Label", plate.transform(),
        {kMiddleLeft, kMiddleLeft, {labelLeft, 0.0f}, {kCounterSize.x - labelLeft - 10.0f, height - 10.0f}},
        height > kCounterSize.y ? kCaption : kHeading, rn::TextAnchor::MiddleLeft, true);
}

void BuildGamePlay(UIUpdateManager& hud) {
    rn::Canvas& gamePlay = RootCanvas("CanvasGamePlay", 0);
    rn::Transform& root = gamePlay.transform();
    hud.canvasGamePlay = &gamePlay;
    hud.coins = &Counter("CoinsCounter", root, 0, kCounterSize.y, HudIcons::Coin());
    hud.gems = &Counter("GemsCounter", root, 1, kCounterSize.y, HudIcons::Gem());
    // Made first so it is drawn under the words.
    rn::GameObject& comboBacking =
        Element("ComboBacking", root, {kTopCenter, kTopCenter, kComboLandscape, {}});
    Picture(comboBacking, HudIcons::Panel(), kShade);
    // Narrow enough that its backing stays clear of the counters and the pause button.
    hud.combo = &Label("Combo", root, {kTopCenter, kTopCenter, kComboLandscape, {1030.0f, 120.0f}}, kLabel,
                       rn::TextAnchor::MiddleCenter, true);
    LabelBacking& backing = comboBacking.AddComponent<LabelBacking>();
    backing.label = hud.combo;
    backing.sideMargin = 40.0f;

    // Shown once the ninja is on the field.
    rn::Canvas& canvasUI = NestedCanvas("CanvasUI", root, false);
    hud.canvasUI = &canvasUI;
    rn::Image* abilityIcon = nullptr;
    hud.count = &Counter("AbilityCounter", canvasUI.transform(), 2, kAbilityCounterHeight,
                         HudIcons::Ability(AbilityTipe::Attack), &abilityIcon);
    hud.abilityIcon = abilityIcon;
}

void BuildResultScreen(UIUpdateManager& hud, ControlButtonsManager& buttons) {
    rn::Canvas& gameOver = RootCanvas("CanvasGameOver", 10);
    gameOver.SetEnabled(false);
    hud.canvasGameOver = &gameOver;
    // The dimmed field behind the panel takes the pointer as interface, so nothing under it reacts and
    // a click beside the buttons drops no ninja.
    rn::GameObject& dim = Stretched("Dim", gameOver.transform());
    dim.SetLayer(Layer::UI);
    Picture(dim, rn::Sprite{}, kDim, true);

    // Without the double-reward offer the top and the bottom rows close up on its place, so no gap is
    // left above the buttons.
    constexpr float kCloseUpWithoutOffer = 40.0f;
    const float closeUp = GlobalGameBools::gameInTest ? kCloseUpWithoutOffer : 0.0f;
    rn::GameObject& panel = Element("ResultPanel", gameOver.transform(),
                                    Centered({0.0f, 0.0f}, {1100.0f, 820.0f - 2.0f * closeUp}));
    panel.SetLayer(Layer::UI);
    Picture(panel, HudIcons::Panel(), kPanel, true);
    rn::Transform& inside = panel.transform();

    hud.gameOver = &Label("Reason", inside, Centered({0.0f, 320.0f - closeUp}, {1000.0f, 110.0f}), kTitle,
                          rn::TextAnchor::MiddleCenter, true);
    const float starX[3] = {-230.0f, 0.0f, 230.0f};
    const float starY[3] = {130.0f, 150.0f, 130.0f};
    const float starSize[3] = {190.0f, 220.0f, 190.0f};
    for (int i = 0; i < 3; ++i) {
        hud.star[i] = &Picture("Star" + std::to_string(i + 1), inside,
                               Centered({starX[i], starY[i] - closeUp}, {starSize[i], starSize[i]}),
                               MenuIcons::LevelStar());
    }
    // Under the middle star, so it goes with the stars where there are none to earn.
    Label("StarsMeaning", hud.star[1]->transform(),
          At(kBottomCenter, {0.0f, -kStarsMeaningHeight}, {440.0f, 40.0f}), kCaption,
          rn::TextAnchor::MiddleCenter)
        .SetText("Stars count the moves left");

    const float rewardY = -40.0f - closeUp;
    constexpr glm::vec2 kRewardIcon{90.0f, 90.0f};
    constexpr glm::vec2 kRewardLabel{230.0f, 90.0f};
    Picture("CoinIcon", inside, Centered({-330.0f, rewardY}, kRewardIcon), HudIcons::Coin());
    hud.coinsForRound =
        &Label("CoinsForRound", inside, {kCenter, kMiddleLeft, {-270.0f, rewardY}, kRewardLabel}, kHeading,
               rn::TextAnchor::MiddleLeft, true);
    Picture("GemIcon", inside, Centered({90.0f, rewardY}, kRewardIcon), HudIcons::Gem());
    hud.gemsForRound = &Label("GemsForRound", inside, {kCenter, kMiddleLeft, {150.0f, rewardY}, kRewardLabel},
                              kHeading, rn::TextAnchor::MiddleLeft, true);

    const float buttonsY = -300.0f + closeUp;
    constexpr glm::vec2 kButtonSize{300.0f, 120.0f};
    buttons.doubleReward =
        &SymbolPlateButton("DoubleReward", inside, Centered({0.0f, -170.0f}, {520.0f, 100.0f}),
                           AbilityIcons::Advert(), "Double reward", kReward);
    buttons.menu = &PlateButton("Menu", inside, Centered({-340.0f, buttonsY}, kButtonSize), "Menu", kCalm);
    buttons.restart =
        &PlateButton("Restart", inside, Centered({0.0f, buttonsY}, kButtonSize), "Restart", kAccent);
    buttons.next = &PlateButton("Next", inside, Centered({340.0f, buttonsY}, kButtonSize), "Next", kGo);
    hud.nextButton = buttons.next.Get();
}

// Expects both canvases and the combo label to exist already; the label is dereferenced here
// without a check.
void FollowOrientation(rn::GameObject& holder, const UIUpdateManager& hud) {
    HudOrientation& orientation = holder.AddComponent<HudOrientation>();
    orientation.canvases = {hud.canvasGamePlay, hud.canvasGameOver};
    orientation.shifts = {{hud.combo->GetComponent<rn::RectTransform>(), kComboLandscape, kComboPortrait}};
    orientation.portraitReference = kPortraitReference;
}

}  // namespace

GameHud BuildGameHud(rn::Camera* gameCam, int levelCount) {
    UIUpdateManager& hud = Dormant<UIUpdateManager>(*rn::GameObject::Create("UIUpdateManager"));
    ControlButtonsManager& buttons =
        Dormant<ControlButtonsManager>(*rn::GameObject::Create("ControlButtonsManager"));
    rn::GameObject& hudObject = hud.gameObject();

    hud.gameCam = gameCam;
    hud.levelCount = levelCount;
    BuildGamePlay(hud);
    BuildResultScreen(hud, buttons);
    FollowOrientation(hudObject, hud);

    // Activation waits until here so that neither manager starts with unset labels, canvases or
    // buttons.
    hudObject.SetActive(true);
    buttons.gameObject().SetActive(true);
    return {&hud, &buttons};
}
