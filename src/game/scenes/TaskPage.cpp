/*
 * Builds the daily task panel and the rows' factory. BuildDailyTasks puts the layout and the task
 * manager on one container object, and the manager receives MakeTaskRow as its way of creating a
 * row. Each row carries a TaskRoot whose fields point at the widgets made for it, so progress,
 * reward and collect button can be updated later. The rows start with placeholder pictures, an
 * empty bar and a button that cannot be pressed.
 */
#include "game/scenes/TaskPage.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/AbilityTipe.h"
#include "game/content/HudIcons.h"
#include "game/menu/ButtonAnimation.h"
#include "game/menu/DailyTaskManager.h"
#include "game/menu/IconLayout.h"
#include "game/menu/MenuIcons.h"
#include "game/menu/TaskRoot.h"
#include "game/scenes/UiParts.h"

using namespace UiParts;

namespace {

constexpr glm::vec2 kPanelPosition{-330.0f, -100.0f};
constexpr glm::vec2 kPanelSize{960.0f, 530.0f};
constexpr glm::vec2 kRowSize{900.0f, 150.0f};
// Three rows need 3 x 150 + 2 x 20 = 490, exactly the panel's 530 less a gap at the top and
// bottom. A fourth task needs a taller panel.
constexpr float kRowGap = 20.0f;

constexpr float kBarLeft = 150.0f;
constexpr glm::vec2 kBarSize{360.0f, 36.0f};
constexpr glm::vec2 kCollectSize{170.0f, 90.0f};
// Measured from the row's middle: 450 - 20 - 85 = 345, so the button's right edge stays 20 inside
// the row.
constexpr float kCollectX = kRowSize.x / 2.0f - 20.0f - kCollectSize.x / 2.0f;

rn::Image& ProgressBar(rn::Transform& row) {
    rn::GameObject& track = Element("Track", row, At(kMiddleLeft, {kBarLeft, -24.0f}, kBarSize));
    Picture(track, rn::Sprite{}, kTrack);
    rn::Image& bar = Picture(Stretched("Bar", track.transform()), rn::Sprite{}, kGold);
    // The bar is stretched over the whole track, and progress shows through the fill amount, not
    // the width. It grows from the left and starts empty.
    bar.SetType(rn::Image::Type::Filled);
    bar.SetFillMethod(rn::FillMethod::Horizontal);
    bar.SetFillOrigin(rn::FillOrigin::Left);
    bar.SetFillAmount(0.0f);
    return bar;
}

// The collect button, not clickable until the row's task says so, and the shine that turns
// behind it while the task waits to be collected.
rn::Button& CollectButton(rn::Transform& row) {
    // Made before the button because it belongs behind it; both share the same centre.
    rn::Image& shine =
        Picture("Shine", row, Centered({kCollectX, 0.0f}, {170.0f, 170.0f}), MenuIcons::Shine());
    shine.SetEnabled(false);
    rn::Button& collect =
        PlateButton("Collect", row, Centered({kCollectX, 0.0f}, kCollectSize), "Collect", kGo, kBody);
    collect.SetInteractable(false);
    ButtonAnimation& feedback = collect.gameObject().AddComponent<ButtonAnimation>();
    feedback.anim = ButtonAnimation::Animation::Rotation;
    feedback.shineImage = &shine;
    return collect;
}

// The signature has no parameters so that the function itself can serve as the manager's factory;
// the row gets its place from the layout later.
rn::GameObject* MakeTaskRow() {
    rn::GameObject* row = rn::GameObject::Create("TaskRow");
    rn::RectTransform& layout = rn::RequireRectTransform(*row);
    // Anchored to the top centre, so that positions count downwards from the upper edge of the row
    // container.
    layout.SetAnchors(kTopCenter, kTopCenter);
    layout.SetSizeDelta(kRowSize);
    Picture(*row, HudIcons::Panel(), kRow, true);
    rn::Transform& inside = row->transform();

    TaskRoot& task = row->AddComponent<TaskRoot>();
    task.icons = {HudIcons::Coin(), HudIcons::Gem()};
    task.taskImage = &Picture("Picture", inside, At(kMiddleLeft, {20.0f, 0.0f}, {110.0f, 110.0f}),
                              MenuIcons::Tab(MenuTabIndex::Tab::Task));
    task.taskName = &Label("Progress", inside, At(kMiddleLeft, {kBarLeft, 26.0f}, {kBarSize.x, 56.0f}),
                           kCaption, rn::TextAnchor::MiddleLeft, true);
    task.barImage = &ProgressBar(inside);
    task.rewardIcon =
        &Picture("RewardIcon", inside, At(kMiddleLeft, {kBarLeft + kBarSize.x + 30.0f, 0.0f}, {64.0f, 64.0f}),
                 HudIcons::Coin());
    // Runs from 610 to 700 of the row, and the collect button begins at 710, so a longer reward
    // figure has only 10 units to spare.
    task.reward =
        &Label("Reward", inside, At(kMiddleLeft, {kBarLeft + kBarSize.x + 100.0f, 0.0f}, {90.0f, 64.0f}),
               kBody, rn::TextAnchor::MiddleLeft, true);
    task.getTaskReward = &CollectButton(inside);
    return row;
}

}  // namespace

void BuildDailyTasks(rn::Transform& page) {
    rn::GameObject& panel = Element("TaskPanel", page, Centered(kPanelPosition, kPanelSize));
    // Upright, the panel drops its shift of -330 to the left and is centred, keeping its height on
    // the page.
    MovesWhenUpright(panel, {0.0f, kPanelPosition.y});
    Picture(panel, HudIcons::Panel(), kPanel, true);
    rn::GameObject& rows =
        Element("TaskRows", panel.transform(),
                At(kTopCenter, {0.0f, -kRowGap}, {kRowSize.x, kPanelSize.y - 2.0f * kRowGap}));

    IconLayout& layout = rows.AddComponent<IconLayout>();
    layout.iconsPerRow = 1;
    layout.verticalSpacing = kRowGap;
    // Half a row's height, 75, below the top: a row centred there has its upper edge flush with
    // the container's.
    layout.startingPosition = {0.0f, -kRowSize.y / 2.0f};

    DailyTaskManager& manager = rows.AddComponent<DailyTaskManager>();
    manager.taskObj = MakeTaskRow;
    // Layout and manager sit on the container itself, so the manager's root and the laid-out
    // object are the same.
    manager.rootObj = &rows;
    manager.iconLayout = &layout;
    // In the order of the tasks: stars, gems, guards.
    manager.sprite = {MenuIcons::LevelStar(), HudIcons::Gem(), HudIcons::Ability(AbilityTipe::Attack)};
}
