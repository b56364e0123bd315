#pragma once

namespace rn {
class Transform;
}
class WarningManager;

// The warning line "Warning" near the bottom middle of `hud` (the HUD's root), above the ability
// buttons (and the phone's controls on an upright phone), on a shaded background; hidden until a
// warning comes.
WarningManager& BuildWarningLine(rn::Transform& hud);
