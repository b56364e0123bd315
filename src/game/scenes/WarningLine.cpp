#include "game/scenes/WarningLine.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/HudIcons.h"
#include "game/hud/HudOrientation.h"
#include "game/hud/WarningManager.h"
#include "game/scenes/UiParts.h"

namespace {

using namespace UiParts;

// Reference units; clear of the ability buttons below it, and narrow enough for an upright phone,
// where it also clears the on-screen controls, which sit above the ability buttons there.
constexpr glm::vec2 kLineSize{1000.0f, 110.0f};
constexpr glm::vec2 kLandscape{0.0f, 300.0f};
constexpr glm::vec2 kPortrait{0.0f, 620.0f};

}  // namespace

WarningManager& BuildWarningLine(rn::Transform& hud) {
    rn::GameObject& line = Element("Warning", hud, At(kBottomCenter, kLandscape, kLineSize));
    rn::Image& background = Picture(line, HudIcons::Panel(), kShade);
    rn::Text& text = Label(Stretched("Text", line.transform()), kLabel, rn::TextAnchor::MiddleCenter, true);
    text.SetColor(kGold);

    WarningManager& manager = Dormant<WarningManager>(line);
    manager.warningText = &text;
    manager.bgImage = &background;
    HudOrientation& orientation = line.AddComponent<HudOrientation>();
    orientation.shifts = {{line.GetComponent<rn::RectTransform>(), kLandscape, kPortrait}};
    line.SetActive(true);
    return manager;
}
