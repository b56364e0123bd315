/*
 * Assembles the reward pop-up and the two HUD buttons for its offers, and wires the widgets into
 * RewardPopUp and InfiniteAbility, which share one holder object. The buttons hang on the caller's
 * HUD, while the dialog gets a canvas of its own with a separate portrait layout. The holder is
 * activated last, once the references are filled in, and the caller receives pointers to both
 * components.
 */
#include "game/scenes/RewardPopUpBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hud/AbilityIcons.h"
#include "game/content/HudIcons.h"
#include "game/hud/HudOrientation.h"
#include "game/hud/InfiniteAbility.h"
#include "game/hud/RewardPopUp.h"
#include "game/menu/MenuIcons.h"
#include "game/scenes/UiParts.h"

namespace {

using namespace UiParts;

// Reference units of a 1920x1080 canvas; an upright phone lays the pop-up out 1200 across.
constexpr glm::vec2 kPortraitReference{1200.0f, 1920.0f};
constexpr int kPopUpSortingOrder = 5;  // over the HUD (0), under the result screen (10)
constexpr float kOfferButton = 130.0f;
constexpr float kEdgeMargin = 40.0f;
constexpr glm::vec2 kPanelSize{960.0f, 660.0f};
constexpr glm::vec2 kChoiceSize{360.0f, 120.0f};
// A choice is 120 high, so the row spans -280 to -160 and leaves 50 units above the panel's lower
// edge at -330.
constexpr float kChoicesY = -220.0f;

// A group of two choices side by side at the bottom of the panel.
rn::GameObject& Choices(const char* name, rn::Transform& panel) {
    // The group is 960 - 80 = 880 wide. The callers place choices 360 wide at -210 and 210, which
    // leaves 60 between them.
    return Element(name, panel, Centered({0.0f, kChoicesY}, {kPanelSize.x - 80.0f, kChoiceSize.y}));
}

void BuildOfferButtons(rn::Transform& hud, RewardPopUp& popUp, InfiniteAbility& timer) {
    rn::Button& reset = SymbolButton(
        "ResetPosition", hud, {kMiddleRight, kMiddleRight, {-kEdgeMargin, 110.0f}, glm::vec2(kOfferButton)},
        AbilityIcons::ResetPosition(), kCalm);
    rn::Button& infinity = SymbolButton(
        "InfinityAbility", hud, {kMiddleRight, kMiddleRight, {-kEdgeMargin, -70.0f}, glm::vec2(kOfferButton)},
        AbilityIcons::Infinity(), kCalm);
    // Both offers start hidden, so nothing shows at the edge until one of them is activated.
    reset.gameObject().SetActive(false);
    infinity.gameObject().SetActive(false);
    popUp.buttonResetPosition = &reset;
    popUp.buttonInfinityAbility = &infinity;
    // The timer and the pop-up hold the same infinity button, so a change either makes to it is
    // seen by the other.
    timer.button = &infinity;
    // The label is a child of the button and hangs from its bottom edge, so it follows the button
    // wherever that is placed.
    timer.timerText = &Label("InfiniteTimer", infinity.transform(),
                             {kBottomCenter, kTopCenter, {0.0f, -6.0f}, {200.0f, 56.0f}}, kBody,
                             rn::TextAnchor::MiddleCenter, true);
}

void BuildPanel(rn::Transform& panel, RewardPopUp& popUp) {
    popUp.buttonClose = &SymbolButton("RewardClose", panel, At(kTopRight, {-20.0f, -20.0f}, {90.0f, 90.0f}),
                                      MenuIcons::Close(), kCalm);
    popUp.adRewardIcon =
        &Picture("RewardIcon", panel, Centered({0.0f, 170.0f}, {190.0f, 190.0f}), rn::Sprite{});
    popUp.text = &Label("Message", panel, Centered({0.0f, -10.0f}, {kPanelSize.x - 80.0f, 160.0f}), kHeading,
                        rn::TextAnchor::MiddleCenter, true);

    // Both groups of choices fill the same rectangle of the panel, so showing them together would
    // lay one over the other.
    rn::GameObject& yesNo = Choices("YesNo", panel);
    popUp.YN_buttons = &yesNo;
    popUp.buttonYes =
        &PlateButton("RewardYes", yesNo.transform(), Centered({-210.0f, 0.0f}, kChoiceSize), "Yes", kGo);
    popUp.buttonNo =
        &PlateButton("RewardNo", yesNo.transform(), Centered({210.0f, 0.0f}, kChoiceSize), "No", kCalm);

    rn::GameObject& buyFree = Choices("BuyFree", panel);
    popUp.BuyFree_buttons = &buyFree;
    // The caption is left empty because an icon and a price take its place: the icon covers 24 to
    // 104 from the left, the price 118 to 338 of the plate's 360.
    rn::Button& buy =
        PlateButton("RewardBuy", buyFree.transform(), Centered({-210.0f, 0.0f}, kChoiceSize), "", kGo);
    popUp.buttonBuy = &buy;
    popUp.buttonBuyIcon = &Picture("PriceIcon", buy.transform(),
                                   {kMiddleLeft, kMiddleLeft, {24.0f, 0.0f}, {80.0f, 80.0f}}, rn::Sprite{});
    popUp.priceText =
        &Label("Price", buy.transform(), {kMiddleLeft, kMiddleLeft, {118.0f, 0.0f}, {220.0f, 100.0f}},
               kHeading, rn::TextAnchor::MiddleLeft, true);
    rn::Button& free =
        PlateButton("RewardFree", buyFree.transform(), Centered({210.0f, 0.0f}, kChoiceSize), "", kReward);
    // Hidden at first, so until it is activated the group shows the buy button alone on its left
    // side.
    free.gameObject().SetActive(false);
    popUp.buttonFree = &free;
    Picture("AdvertIcon", free.transform(), {kMiddleLeft, kMiddleLeft, {24.0f, 0.0f}, {80.0f, 80.0f}},
            AbilityIcons::Advert());
    Label("Caption", free.transform(), {kMiddleLeft, kMiddleLeft, {118.0f, 0.0f}, {220.0f, 100.0f}}, kHeading,
          rn::TextAnchor::MiddleLeft, true)
        .SetText("Free");
}

}  // namespace

RewardOffers BuildRewardPopUp(rn::Transform& hud, std::shared_ptr<const ScrollContainer> catalogue) {
    rn::GameObject* holder = rn::GameObject::Create("RewardPopUp");
    RewardPopUp& popUp = Dormant<RewardPopUp>(*holder);
    InfiniteAbility& timer = holder->AddComponent<InfiniteAbility>();
    // The pointer is moved, so `catalogue` is empty from here on and must not be used further
    // down.
    popUp.scrollContainer = std::move(catalogue);
    popUp.adRewardIconSprite = {AbilityIcons::ResetPosition(), AbilityIcons::Infinity(), HudIcons::Coin(),
                                HudIcons::Gem()};

    BuildOfferButtons(hud, popUp, timer);
    rn::Canvas& canvas = RootCanvas("CanvasRewardPopUp", kPopUpSortingOrder);
    popUp.popUpCanvas = &canvas;
    BuildPanel(Dialog(canvas.transform(), kPanelSize).transform(), popUp);

    // Only the pop-up's canvas is handed over here; the buttons on `hud` belong to the caller's
    // canvas.
    HudOrientation& orientation = holder->AddComponent<HudOrientation>();
    orientation.canvases = {&canvas};
    orientation.portraitReference = kPortraitReference;

    // Keep this after the wiring: components that wake here find their references already set.
    holder->SetActive(true);
    // The pointers do not own anything; they are valid only as long as the holder object exists.
    return {&popUp, &timer};
}
