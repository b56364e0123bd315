/*
 * Builds the menu's lasting UI in code and leaves MenuUI pointers to the parts it works with.
 * BuildMenuCanvas comes first, because BuildTopBar and BuildShellDialogs hang their parts on the
 * transform it returns; BuildRewardIcons makes a root canvas of its own and needs neither. Opening
 * and closing the gem shop and switching the sound are wired to their buttons here. The buttons
 * for buying, free gems, deleting and quitting are stored in MenuUI, and no listener is added to
 * them here.
 */
#include "game/scenes/MenuShell.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/content/HudIcons.h"
#include "game/hud/HudOrientation.h"
#include "game/hud/LabelBacking.h"
#include "game/menu/ButtonAnimation.h"
#include "game/menu/IconsPosition.h"
#include "game/menu/IconsSpownAndAnimation.h"
#include "game/menu/MenuIcons.h"
#include "game/menu/MenuUI.h"
#include "game/menu/PurchaseRefusal.h"
#include "game/scenes/UiParts.h"

using namespace UiParts;

namespace {

constexpr float kMargin = 40.0f;
constexpr glm::vec2 kCounterSize{410.0f, 100.0f};
constexpr float kIconSize = 76.0f;
constexpr glm::vec2 kRoundButton{100.0f, 100.0f};
constexpr glm::vec2 kFlyingIcon{64.0f, 64.0f};
// An upright phone lays the menu out 1200 units across, with the page title and the round buttons
// on a second row under the counters.
constexpr glm::vec2 kPortraitReference{1200.0f, 1920.0f};
// -2 * 40 - 100 = -180: the top margin, a row 100 high and one more margin. The counters are as
// high as the round buttons, so one offset clears both. Upright, a single row would not fit: the
// sound button's left edge would be at 1200 - 320 - 100 = 780, while the gem counter reaches to
// 900.
constexpr float kSecondRow = -2.0f * kMargin - kRoundButton.y;

rn::Text& Caption(rn::Transform& parent, const std::string& name, const Place& place, float size,
                  const std::string& text) {
    rn::Text& label = Label(name, parent, place, size, rn::TextAnchor::MiddleCenter, true);
    label.SetText(text);
    return label;
}

// Plain pointers that own nothing. BuildTopBar hangs the plus button on the plate and uses the
// icon as a landing spot.
struct Counter {
    rn::GameObject* plate;
    rn::GameObject* icon;
};

// A shaded plate with an icon and the balance beside it.
Counter MakeCounter(const std::string& name, rn::Transform& parent, float x, const rn::Sprite& icon,
                    rn::Ref<rn::Text>& balance) {
    rn::GameObject& plate = Element(name, parent, At(kTopLeft, {x, -kMargin}, kCounterSize));
    Picture(plate, HudIcons::Panel(), kShade);
    rn::Image& picture =
        Picture("Icon", plate.transform(), At(kMiddleLeft, {14.0f, 0.0f}, glm::vec2(kIconSize)), icon);
    // Starts at 76 + 30 = 106, past the icon's end at 14 + 76 = 90, and is 410 - 76 - 120 = 214
    // wide, so it ends at 320. The gem counter's plus button starts at 410 - 14 - 72 = 324;
    // widening the balance would run it under that button.
    balance = &Label("Balance", plate.transform(),
                     At(kMiddleLeft, {kIconSize + 30.0f, 0.0f}, {kCounterSize.x - kIconSize - 120.0f, 80.0f}),
                     kHeading, rn::TextAnchor::MiddleLeft, true);
    return {&plate, &picture.gameObject()};
}

// A round icon button at the top right, whose name shows below it while the pointer is over it.
constexpr float kNameMargin = 14.0f;

rn::Button& CornerButton(const std::string& name, rn::Transform& parent, float x, const rn::Sprite& icon,
                         glm::vec4 color, const std::string& title) {
    rn::Button& button = SymbolButton(name, parent, At(kTopRight, {x, -kMargin}, kRoundButton), icon, color);
    // Upright, the button keeps its x and only drops to the second row, so the spacing between
    // neighbours stays the same.
    MovesWhenUpright(button.gameObject(), {x, kSecondRow});
    ButtonAnimation& animation = button.gameObject().AddComponent<ButtonAnimation>();
    animation.anim = ButtonAnimation::Animation::Scale;
    // The name shows on a shaded plate, so it reads over the sky and over the blossom branch alike.
    rn::GameObject& backing = Element("NameBacking", button.transform(), {kBottomCenter, kTopCenter, {}, {}});
    Picture(backing, HudIcons::Panel(), kShade);
    // Hangs 8 units below the button, its top centre tied to the button's bottom centre. The
    // rightmost button's centre is 40 + 50 = 90 from the screen edge, so a title there has to stay
    // under 180 wide to be seen whole.
    animation.nameBut =
        &Label("Name", button.transform(), {kBottomCenter, kTopCenter, {0.0f, -8.0f}, {300.0f, 44.0f}},
               kCaption, rn::TextAnchor::MiddleCenter, true);
    animation.nameBut->SetText(title);
    // The backing was placed with no size of its own; LabelBacking gets the label to go by and the
    // margin to leave at its sides.
    LabelBacking& plate = backing.AddComponent<LabelBacking>();
    plate.label = animation.nameBut;
    plate.sideMargin = kNameMargin;
    return button;
}

// The shop starts hidden. MenuUI keeps the canvas, both offer buttons and the refusal, while the
// captions are filled in once and not stored.
void BuildGemShop(rn::Transform& main, MenuUI& menuUI) {
    rn::Canvas& shop = NestedCanvas("BuyGemsCanvas", main, false);
    menuUI.buyGams = &shop;
    rn::Transform& panel = Dialog(shop.transform(), {900.0f, 560.0f}).transform();
    Caption(panel, "Title", Centered({0.0f, 200.0f}, {680.0f, 90.0f}), kHeading, "Buy gems");
    Picture("Gem", panel, Centered({-80.0f, 70.0f}, {120.0f, 120.0f}), MenuIcons::Currency().gem);
    // Read while the shop is being built, so gemsForAd needs its final value before
    // BuildShellDialogs runs; a later change does not reach this text by itself.
    Caption(panel, "Gems", Centered({70.0f, 70.0f}, {160.0f, 110.0f}), kTitle,
            std::to_string(menuUI.gemsForAd));
    Caption(panel, "For", Centered({-110.0f, -50.0f}, {120.0f, 70.0f}), kBody, "for");
    Picture("Coin", panel, Centered({0.0f, -50.0f}, {70.0f, 70.0f}), MenuIcons::Currency().coin);
    rn::Text& price = Caption(panel, "Price", Centered({110.0f, -50.0f}, {120.0f, 70.0f}), kLabel,
                              std::to_string(MenuUI::kGemsPrice));
    menuUI.buyGems = &PlateButton("Buy", panel, Centered({-170.0f, -190.0f}, {300.0f, 110.0f}), "Buy", kGo);
    // The refusal line sits in the gap between price and buttons: the price ends at -50 - 35 =
    // -85, the line covers -90 to -130, and the buttons begin at -190 + 55 = -135. A taller line
    // would overlap one of them.
    menuUI.gemsRefusal = &AddPurchaseRefusal(
        *menuUI.buyGems, price, Element("Refusal", panel, Centered({0.0f, -110.0f}, {680.0f, 40.0f})));
    menuUI.freeGems =
        &PlateButton("Free", panel, Centered({170.0f, -190.0f}, {300.0f, 110.0f}), "Free", kCalm);
    rn::Button& close = SymbolButton("Close", panel, At(kTopRight, {-20.0f, -20.0f}, {90.0f, 90.0f}),
                                     MenuIcons::Close(), kCalm);
    // The same call as the plus button on the gem counter, so it has to serve for closing as well
    // as opening. The handler holds an rn::Ref and tests it, so a click does nothing once the menu
    // shell is gone.
    close.onClick().AddListener([shell = rn::Ref<MenuUI>(&menuUI)] {
        if (shell) {
            shell->TurnOnBuyGamsCanvas();
        }
    });
}

void BuildDeleteQuestion(rn::Transform& main, MenuUI& menuUI) {
    rn::Canvas& question = NestedCanvas("DeleteQuestion", main, false);
    menuUI.deleteConfirm = &question;
    rn::Transform& panel = Dialog(question.transform(), {900.0f, 440.0f}).transform();
    Caption(panel, "Question", Centered({0.0f, 110.0f}, {840.0f, 90.0f}), kHeading, "Delete all progress?");
    Label("Warning", panel, Centered({0.0f, 20.0f}, {840.0f, 60.0f}), kCaption, rn::TextAnchor::MiddleCenter)
        .SetText("Levels, stars, coins, gems and scrolls are lost.");
    // Yes and No are centred 340 apart and 300 wide, which leaves 40 units between them, so a slip
    // off one does not land on the other.
    menuUI.buttonDelYes =
        &PlateButton("Yes", panel, Centered({-170.0f, -120.0f}, {300.0f, 110.0f}), "Yes", kWarn);
    menuUI.buttonDelNo =
        &PlateButton("No", panel, Centered({170.0f, -120.0f}, {300.0f, 110.0f}), "No", kCalm);
}

// The sprite is captured by value, so the template does not depend on the caller's reference after
// this returns. Each call makes a new icon without a parent; whoever calls it has to place it
// under a canvas.
rn::Template FlyingIcon(const rn::Sprite& sprite) {
    return [sprite] {
        rn::GameObject* icon = rn::GameObject::Create("FlyingIcon");
        rn::RequireRectTransform(*icon).SetSizeDelta(kFlyingIcon);
        Picture(*icon, sprite);
        return icon;
    };
}

// Gives the holder an orientation component that looks after this one canvas. The menu and the
// reward icons both use it, so they share one upright reference size and flying icons keep in
// scale with the counters.
void FollowOrientation(rn::GameObject& holder, rn::Canvas& canvas) {
    HudOrientation& orientation = holder.AddComponent<HudOrientation>();
    orientation.canvases = {&canvas};
    orientation.portraitReference = kPortraitReference;
}

}  // namespace

rn::Transform& BuildMenuCanvas(MenuUI& menuUI) {
    rn::GameObject* root = rn::GameObject::Create("MenuCanvas");
    rn::RequireRectTransform(*root);
    rn::Canvas& canvas = root->AddComponent<rn::Canvas>();
    FollowOrientation(*root, canvas);
    menuUI.loading = &Label("Loading", root->transform(), Centered({0.0f, 0.0f}, {800.0f, 120.0f}), kTitle,
                            rn::TextAnchor::MiddleCenter, true);
    menuUI.loading->SetText("Loading...");
    rn::Canvas& main = NestedCanvas("Main", root->transform(), false);
    menuUI.main = &main;
    return main.transform();
}

void BuildTopBar(rn::Transform& main, MenuUI& menuUI) {
    const Icons& currency = MenuIcons::Currency();
    const Counter coins = MakeCounter("CoinsCounter", main, kMargin, currency.coin, menuUI.coins);
    // The second counter starts one margin after the first: 2 * 40 + 410 = 490, where the first
    // ends at 40 + 410 = 450.
    const Counter gems =
        MakeCounter("GemsCounter", main, 2.0f * kMargin + kCounterSize.x, currency.gem, menuUI.gems);
    IconsPosition& targets = rn::GameObject::Create("IconsPosition")->AddComponent<IconsPosition>();
    // The targets are the icon objects themselves, not copied positions, so they stay right when
    // the layout moves the counters.
    targets.coinPos = coins.icon;
    targets.gemPos = gems.icon;

    rn::Button& more = IconButton("MoreGems", gems.plate->transform(),
                                  At(kMiddleRight, {-14.0f, 0.0f}, {72.0f, 72.0f}), HudIcons::Plus());
    more.gameObject().AddComponent<ButtonAnimation>().anim = ButtonAnimation::Animation::Scale;
    more.onClick().AddListener([shell = rn::Ref<MenuUI>(&menuUI)] {
        if (shell) {
            shell->TurnOnBuyGamsCanvas();
        }
    });

    menuUI.buttonQuit = &CornerButton("Quit", main, -kMargin, MenuIcons::Power(), kCalm, "Quit");
    // A page cannot close its browser tab: the web player has no Quit.
    menuUI.buttonQuit->gameObject().SetActive(rn::Application::platform != rn::RuntimePlatform::WebGLPlayer);
    menuUI.buttonDelSaves = &CornerButton("DeleteSave", main, -2.0f * kMargin - kRoundButton.x,
                                          MenuIcons::Trash(), kWarn, "Delete save");
    // Each button to the left adds a margin and a button width: -40, then -180, then -320.
    rn::Button& sound = CornerButton("Sound", main, -3.0f * kMargin - 2.0f * kRoundButton.x,
                                     MenuIcons::Speaker(), kCalm, "Sound");
    // A plain function with no object behind it, so unlike the gem shop's handlers it needs no
    // rn::Ref.
    sound.onClick().AddListener(&SoundManager::ToggleMute);
    ShowsMuteState(sound);
}

void BuildShellDialogs(rn::Transform& main, MenuUI& menuUI) {
    BuildGemShop(main, menuUI);
    BuildDeleteQuestion(main, menuUI);
}

void BuildRewardIcons() {
    // Sorting order 20 has to stay above the menu canvas, which is given no order here, or the
    // icons would fly behind the counters.
    rn::Canvas& root = RootCanvas("RewardIconsCanvas", 20);
    FollowOrientation(root.gameObject(), root);
    rn::GameObject* burst = rn::GameObject::Create("IconsSpownAndAnimation", &root.transform());
    rn::RequireRectTransform(*burst);
    IconsSpownAndAnimation& icons = burst->AddComponent<IconsSpownAndAnimation>();
    // Templates, not icons: nothing is drawn until the component calls them, and each call yields
    // a separate icon.
    icons.coinTemplate = FlyingIcon(MenuIcons::Currency().coin);
    icons.gemTemplate = FlyingIcon(MenuIcons::Currency().gem);
}
