#pragma once

// The menu's backdrop in the active scene: a sky, a shrine yard, and the menu ninja standing ready
// on a stone step at the right of the screen, beside the level page.
void BuildMenuStage();
