/*
 * Assembles the menu scene: first the managers, the stage and the background sound, then the
 * MenuUI shell and everything under its canvas. The shell must exist before the canvas, because
 * the page, top bar and dialog builders all receive it. One scroll container is shared by the
 * upgrade manager and the scroll page.
 */
#include "game/scenes/MenuScene.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/BackgroundSoundTransmitter.h"
#include "game/content/ContentFolder.h"
#include "game/level/LevelCatalogue.h"
#include "game/frame/GlobalGameBools.h"
#include "game/level/GameFieldContainer.h"
#include "game/menu/MenuIcons.h"
#include "game/menu/MenuUI.h"
#include "game/menu/SakuraRoot.h"
#include "game/menu/ScrollContainer.h"
#include "game/scenes/GlobalPointer.h"
#include "game/scenes/MenuPages.h"
#include "game/scenes/MenuShell.h"
#include "game/scenes/MenuStage.h"
#include "game/scenes/ScrollPage.h"
#include "game/scenes/UiParts.h"

using namespace UiParts;

namespace {

// One level button per shipped level.
std::shared_ptr<const GameFieldContainer> ShippedLevels() {
    auto fields = std::make_shared<GameFieldContainer>();
    // Takes only the numbered levels from the scan. The catalogue keeps the training level apart,
    // and it has its own button on the level page.
    fields->gameField = LevelCatalogue::Scan(ContentFolder() / "levels").levels;
    return fields;
}

// Hangs in from the top right corner, behind everything else of the menu, and sways about its root.
void BuildSakura(rn::Transform& main) {
    rn::GameObject& branch =
        Element("SakuraRoot", main, {kTopRight, kTopRight, {0.0f, -80.0f}, {520.0f, 325.0f}});
    Picture(branch, MenuIcons::SakuraBranch());
    branch.AddComponent<SakuraRoot>();
}

}  // namespace

void BuildMenuScene(rn::Scene&) {
    // The flags' reset must hear the menu's updateData, so it comes first.
    rn::GameObject::Create("GlobalGameBools")->AddComponent<GlobalGameBools>();
    CreateGlobalPointerManager();
    const std::shared_ptr<const ScrollContainer> scrolls = ShippedScrollContainer();
    CreateScrollUpgradeManager(scrolls);
    BuildMenuStage();
    rn::GameObject::Create("BackgroundSoundTransmitter")
        ->AddComponent<BackgroundSoundTransmitter>()
        .soundTipe = SoundTipe::Menu;

    MenuUI& menuUI = rn::GameObject::Create("MenuUI")->AddComponent<MenuUI>();
    rn::Transform& main = BuildMenuCanvas(menuUI);
    // Siblings are drawn in the order they are made, so this order is also the layering: the
    // branch at the back, then the pages, the top bar and the dialogs.
    BuildSakura(main);
    BuildMenuPages(main, menuUI, ShippedLevels(), scrolls);
    BuildTopBar(main, menuUI);
    BuildShellDialogs(main, menuUI);
    BuildRewardIcons();
}
