#include "game/scenes/PauseScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/hud/ControlButtonsManager.h"
#include "game/content/HudIcons.h"
#include "game/hud/HudOrientation.h"
#include "game/hud/PauseManager.h"
#include "game/menu/MenuIcons.h"
#include "game/scenes/UiParts.h"

namespace {

using namespace UiParts;

// Reference units of a 1920x1080 canvas; an upright phone lays the screen out 1200 across.
constexpr glm::vec2 kPortraitReference{1200.0f, 1920.0f};
// Over the HUD and the pop-ups, under the result screen, which hides the pause button as it comes.
constexpr int kPauseSortingOrder = 8;
constexpr float kEdgeMargin = 40.0f;
constexpr glm::vec2 kPauseButtonSize{130.0f, 130.0f};
constexpr glm::vec2 kPanelSize{760.0f, 740.0f};
// Raised so that the ability bar at the bottom stays in sight under it.
constexpr float kPanelRise = 110.0f;
constexpr glm::vec2 kChoiceSize{520.0f, 100.0f};

rn::Canvas& PauseLayer() {
    rn::GameObject* object = rn::GameObject::Create("PauseLayer");
    rn::RequireRectTransform(*object);
    rn::Canvas& canvas = object->AddComponent<rn::Canvas>();
    canvas.SetSortingOrder(kPauseSortingOrder);
    return canvas;
}

}  // namespace

rn::Button& BuildPauseScreen(ControlButtonsManager& resultButtons, const std::string& hint) {
    rn::Canvas& layer = PauseLayer();
    rn::Canvas& canvas = NestedCanvas("CanvasPause", layer.transform(), false);
    rn::GameObject& dialog = Dialog(canvas.transform(), kPanelSize);
    rn::RequireRectTransform(dialog).SetAnchoredPosition({0.0f, kPanelRise});
    rn::Transform& panel = dialog.transform();
    Label("Title", panel, Centered({0.0f, 305.0f}, {kPanelSize.x - 80.0f, 110.0f}), kTitle,
          rn::TextAnchor::MiddleCenter, true)
        .SetText("Pause");
    // The level's idea again, for a player who paused to think it over.
    rn::Text& hintLine = Label("Hint", panel, Centered({0.0f, 212.0f}, {kPanelSize.x - 80.0f, 76.0f}),
                               kCaption, rn::TextAnchor::MiddleCenter);
    hintLine.SetWordWrap(true);
    hintLine.SetText(hint);
    rn::Button& resume = PlateButton("Resume", panel, Centered({0.0f, 120.0f}, kChoiceSize), "Resume", kGo);
    // Not offered in the training, as on the result screen.
    resultButtons.pauseRestart =
        &PlateButton("PauseRestart", panel, Centered({0.0f, 0.0f}, kChoiceSize), "Restart", kAccent);
    // The same switch as the menu's sound button and the M key; its speaker shows the state.
    rn::Button& sound = SymbolPlateButton("Sound", panel, Centered({0.0f, -120.0f}, kChoiceSize),
                                          MenuIcons::Speaker(), "Sound", kCalm);
    sound.onClick().AddListener(&SoundManager::ToggleMute);
    ShowsMuteState(sound);
    rn::Button& exit = SymbolPlateButton("Exit", panel, Centered({0.0f, -240.0f}, kChoiceSize),
                                         HudIcons::Exit(), "Exit", kWarn);
    // Over the pause screen's dimmed field, so that it lifts the pause it made.
    rn::Button& pauseButton =
        SymbolButton("Pause", layer.transform(),
                     At(kTopRight, {-kEdgeMargin, -kEdgeMargin}, kPauseButtonSize), HudIcons::Pause(), kCalm);

    // The result buttons wire their exit when enabled, so they are enabled again to take it.
    resultButtons.exit = &exit;
    resultButtons.SetEnabled(false);
    resultButtons.SetEnabled(true);

    rn::GameObject* holder = rn::GameObject::Create("PauseManager");
    PauseManager& manager = Dormant<PauseManager>(*holder);
    manager.pauseCanvase = &canvas;
    manager.pause = &pauseButton;
    const rn::Ref<PauseManager> pauses = &manager;
    resume.onClick().AddListener([pauses] {
        if (PauseManager* target = pauses.Get()) {
            target->GameIsPaused();
        }
    });
    HudOrientation& orientation = holder->AddComponent<HudOrientation>();
    orientation.canvases = {&layer};
    orientation.portraitReference = kPortraitReference;
    holder->SetActive(true);
    return pauseButton;
}
