/*
 * Builds the menu's tab pages under the main canvas and the row of buttons that switches them.
 * BuildMenuPages creates the canvases, lets a builder fill each one, and gives four of them to
 * MenuTabs together with the tab buttons. The task page is not in that list; it carries a TabPage
 * holding its own canvas and tab number. Each tab button has a MenuTabIndex that its click calls.
 * The bar is built last, so it lies over the pages.
 */
#include "game/scenes/MenuPages.h"

#include <array>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/EventSender.h"
#include "game/content/HudIcons.h"
#include "game/menu/ButtonAnimation.h"
#include "game/menu/MenuIcons.h"
#include "game/menu/MenuTabIndex.h"
#include "game/menu/MenuTabs.h"
#include "game/menu/MenuUI.h"
#include "game/menu/TabPage.h"
#include "game/scenes/DailyBonusPanel.h"
#include "game/scenes/LevelPage.h"
#include "game/scenes/ScrollPage.h"
#include "game/scenes/TaskPage.h"
#include "game/scenes/UiParts.h"

using namespace UiParts;
using Tab = MenuTabIndex::Tab;

namespace {

constexpr glm::vec2 kTabButtonSize{280.0f, 100.0f};
constexpr float kTabStep = 300.0f;
constexpr float kTabBarLift = 16.0f;
// Read in parallel with kTabCaptions by position. BuildTabBar also finds the scroll tab's button
// by its enum value, so the order here must follow the values of Tab.
constexpr std::array<Tab, 4> kTabs{Tab::Start, Tab::Scroll, Tab::Shop, Tab::Task};
constexpr std::array<const char*, 4> kTabCaptions{"Levels", "Scrolls", "Shop", "Tasks"};

// Beside the counters, or on an upright phone on the second row at the left, where the counters'
// row has no room for it.
void PageTitle(rn::Transform& page, const std::string& title) {
    rn::Text& label = Label("Title", page, At(kTopCenter, {230.0f, -40.0f}, {560.0f, 100.0f}), kHeading,
                            rn::TextAnchor::MiddleCenter, true);
    label.SetText(title);
    MovesWhenUpright(label.gameObject(), {-280.0f, -180.0f});
}

rn::Canvas& Page(const std::string& name, rn::Transform& main, const std::string& title) {
    rn::Canvas& page = NestedCanvas(name, main, false);
    // An empty title leaves the page without one. The scroll page uses this, as its title sits on
    // a canvas of its own.
    if (!title.empty()) {
        PageTitle(page.transform(), title);
    }
    return page;
}

// An offer of gems for coins; its button opens the gem shop, a shine turning behind the gem.
void BuildShopPage(rn::Transform& page, MenuUI& menuUI) {
    rn::GameObject& card = Element("GemOffer", page, Centered({-330.0f, 10.0f}, {640.0f, 620.0f}));
    // Like the level panel, the card stands left of the centre and moves to the middle on an
    // upright screen.
    MovesWhenUpright(card, {0.0f, 10.0f});
    Picture(card, HudIcons::Panel(), kPanel, true);
    rn::Transform& inside = card.transform();
    Label("Title", inside, Centered({0.0f, 230.0f}, {560.0f, 90.0f}), kHeading, rn::TextAnchor::MiddleCenter,
          true)
        .SetText("Gems");
    // Made before the gem at the same centre, so the gem covers its middle and the shine shows 65
    // beyond the gem on each side.
    rn::Image& shine =
        Picture("Shine", inside, Centered({0.0f, 40.0f}, {300.0f, 300.0f}), MenuIcons::Shine());
    Picture("Gem", inside, Centered({0.0f, 40.0f}, {170.0f, 170.0f}), HudIcons::Gem());
    // The text is composed once, while the page is built: gemsForAd must already hold its value,
    // and a later change would not reach the label.
    Label("Offer", inside, Centered({0.0f, -140.0f}, {560.0f, 70.0f}), kBody, rn::TextAnchor::MiddleCenter)
        .SetText(std::to_string(menuUI.gemsForAd) + " gems for " + std::to_string(MenuUI::kGemsPrice) +
                 " coins");

    rn::Button& open =
        PlateButton("OpenGemShop", inside, Centered({0.0f, -235.0f}, {340.0f, 100.0f}), "Buy gems", kGo);
    // The listener keeps a Ref and tests it before the call, so a click does nothing once the Ref
    // is empty.
    open.onClick().AddListener([shell = rn::Ref<MenuUI>(&menuUI)] {
        if (shell) {
            shell->TurnOnBuyGamsCanvas();
        }
    });
    // The mode and the shine are set before RotationAnimation is called, so both are in place when
    // it runs.
    ButtonAnimation& animation = open.gameObject().AddComponent<ButtonAnimation>();
    animation.anim = ButtonAnimation::Animation::Rotation;
    animation.shineImage = &shine;
    animation.RotationAnimation(true);
}

void BuildTaskPage(rn::Transform& main) {
    rn::Canvas& page = Page("TaskPage", main, "Daily tasks");
    TabPage& showing = page.gameObject().AddComponent<TabPage>();
    showing.page = &page;
    showing.tab = static_cast<int>(Tab::Task);
    BuildDailyBonusPanel(page.transform());
    BuildDailyTasks(page.transform());
}

rn::Button& TabButton(rn::Transform& main, int index) {
    // Centres the row for four tabs: x is -450, -150, 150 and 450, with 20 between the 280-wide
    // buttons. The 1.5 is half of 4 - 1 and must change with the number of tabs.
    const float x = (static_cast<float>(index) - 1.5f) * kTabStep;
    // The plate gets an empty caption because the icon and a label beside it are added below: the
    // icon spans 20 to 104, the label 112 to 272 of the 280.
    rn::Button& button =
        PlateButton(std::string(kTabCaptions[index]) + "Tab", main,
                    {kBottomCenter, kBottomCenter, {x, kTabBarLift}, kTabButtonSize}, "", Colors{}.exitColor);
    rn::Transform& inside = button.transform();
    Picture("Icon", inside, At(kMiddleLeft, {20.0f, 0.0f}, {84.0f, 84.0f}), MenuIcons::Tab(kTabs[index]));
    Label("Caption", inside, At(kMiddleLeft, {112.0f, 0.0f}, {160.0f, 80.0f}), kBody,
          rn::TextAnchor::MiddleLeft, true)
        .SetText(kTabCaptions[index]);

    MenuTabIndex& tab = button.gameObject().AddComponent<MenuTabIndex>();
    tab.tab = kTabs[index];
    button.onClick().AddListener([selector = rn::Ref<MenuTabIndex>(&tab)] {
        if (selector) {
            selector->ReciveTubIndex();
        }
    });
    button.gameObject().AddComponent<ButtonAnimation>().anim = ButtonAnimation::Animation::Up;
    return button;
}

void BuildTabBar(rn::Transform& main, MenuUI& menuUI, std::vector<rn::Ref<rn::Canvas>> pages) {
    MenuTabs& tabs = rn::GameObject::Create("MenuTabs", &main)->AddComponent<MenuTabs>();
    tabs.tabs = std::move(pages);
    tabs.currentTub = static_cast<int>(Tab::Start);
    // Pushed in the order of kTabs, so a position in tabs.buttons means the same tab as in that
    // array.
    for (int i = 0; i < static_cast<int>(kTabs.size()); ++i) {
        tabs.buttons.push_back(&TabButton(main, i));
    }
    // The badge is a child of the scroll tab's button and so goes where the button goes. Its
    // centre at (126, 40) lets it stick out 16 to the right and 20 above the plate. The shell
    // keeps the pointer in sign.
    rn::Transform& scrollTab = tabs.buttons[static_cast<int>(Tab::Scroll)]->transform();
    menuUI.sign =
        &Picture("NewScrollSign", scrollTab,
                 Centered({kTabButtonSize.x / 2.0f - 14.0f, kTabButtonSize.y / 2.0f - 10.0f}, {60.0f, 60.0f}),
                 MenuIcons::Badge());
}

}  // namespace

void BuildMenuPages(rn::Transform& main, MenuUI& menuUI, std::shared_ptr<const GameFieldContainer> fields,
                    std::shared_ptr<const ScrollContainer> scrolls) {
    rn::Canvas& start = Page("StartPage", main, "Ricochet Ninja");
    BuildLevelPage(start.transform(), start, std::move(fields));
    rn::Canvas& scroll = Page("ScrollPage", main, "");
    BuildScrollPage(scroll.transform(), std::move(scrolls));
    rn::Canvas& shop = Page("ShopPage", main, "Shop");
    BuildShopPage(shop.transform(), menuUI);
    // Shown with the scroll tab's page.
    rn::Canvas& scrollTitle = Page("ScrollTitlePage", main, "Scrolls");
    BuildTaskPage(main);
    // The fourth entry is the scroll tab's title, although the fourth tab is Task. From that slot
    // on, the list does not line up with kTabs.
    BuildTabBar(main, menuUI, {&start, &scroll, &shop, &scrollTitle});
}
