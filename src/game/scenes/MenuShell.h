#pragma once

namespace rn {
class Transform;
}
class MenuUI;

// The frame of the menu around its pages, for a scene being built.

// The menu's screen canvas: the loading label, and the main canvas hidden until the record is
// there. Returns the main canvas's transform; the menu shell's component takes both.
rn::Transform& BuildMenuCanvas(MenuUI& menuUI);
// The coin and gem counters (the gem one with a button that opens the gem shop), the delete and
// quit buttons, and where flying coins and gems land.
void BuildTopBar(rn::Transform& main, MenuUI& menuUI);
// The gem shop and the question before the save is deleted, over everything else of the menu.
void BuildShellDialogs(rn::Transform& main, MenuUI& menuUI);
// Flying reward icons, on a canvas of their own above the menu.
void BuildRewardIcons();
