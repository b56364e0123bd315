#pragma once

#include <memory>

namespace rn {
class Transform;
}
struct GameFieldContainer;
struct ScrollContainer;
class MenuUI;

// The menu's tab pages (levels, scrolls, shop, with the scroll tab's title page, and the task
// tab's page apart from them) and the tab bar that switches them, under the main canvas of a
// scene being built. The scroll tab's button carries the shell's new-scroll badge.
void BuildMenuPages(rn::Transform& main, MenuUI& menuUI, std::shared_ptr<const GameFieldContainer> fields,
                    std::shared_ptr<const ScrollContainer> scrolls);
