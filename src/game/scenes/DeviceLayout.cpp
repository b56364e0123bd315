/*
 * Builds the on-screen controls for touch play and the DeviceDetector that receives them as a
 * template. MakeMobileInputCanvas lays out turn, action and zoom buttons in a strip along the
 * bottom edge; each stands in for a gamepad button or the mouse wheel, and HudOrientation gets the
 * strip's places for wide and upright screens. BuildDeviceLayout does not create that canvas
 * itself: it passes on the template with the pause button and a new exit button.
 */
#include "game/scenes/DeviceLayout.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/ControlIcons.h"
#include "game/hud/DeviceDetector.h"
#include "game/content/HudIcons.h"
#include "game/hud/HudOrientation.h"
#include "game/hud/ScreenControlButton.h"
#include "game/scenes/UiParts.h"

namespace {

using namespace UiParts;

// Reference units of a 1920x1080 canvas, 1200 across on an upright phone.
constexpr glm::vec2 kPortraitReference{1200.0f, 1920.0f};
constexpr int kControlsSortingOrder = 1;  // over the HUD, under the pop-ups and the result screen
constexpr float kEdgeMargin = 40.0f;
constexpr float kStripHeight = 300.0f;
// An upright phone has the ability buttons below the controls, not between them.
constexpr glm::vec2 kStripLandscape{0.0f, 0.0f};
// The ability panel in AbilityBar.cpp reaches 40 + 218 = 258 units up, so a strip raised by 270
// clears it by 12. A taller panel needs a larger value here.
constexpr glm::vec2 kStripPortrait{0.0f, 270.0f};
constexpr float kActionSize = 230.0f;
constexpr float kTurnSize = 170.0f;
constexpr float kZoomSize = 110.0f;
constexpr float kZoomNotchesPerSecond = 4.0f;  // held, a steady zoom
constexpr glm::vec2 kBottomLeft{0.0f, 0.0f};
constexpr glm::vec2 kBottomRight{1.0f, 0.0f};

// Not on the interface layer: the pointer over them is the player's hand on the controls, and must not
// count as over a button of the interface, which would refuse "Action".
ScreenControlButton& Control(const char* name, rn::Transform& strip, const Place& place,
                             const rn::Sprite& icon) {
    rn::GameObject& object = Element(name, strip, place);
    Picture(object, icon, glm::vec4(1.0f), true);
    object.AddComponent<rn::Button>();
    return object.AddComponent<ScreenControlButton>();
}

// Held down, a gamepad button; so a phone plays through the same input actions as a pad.
ScreenControlButton& HoldControl(const char* name, rn::Transform& strip, const Place& place,
                                 const rn::Sprite& icon, const char* gamepadButton) {
    ScreenControlButton& control = Control(name, strip, place, icon);
    control.gamepadButton = gamepadButton;
    return control;
}

// The sign gives the direction: ZoomIn passes a positive rate and ZoomOut the same rate negated.
void WheelControl(const char* name, rn::Transform& strip, const Place& place, const rn::Sprite& icon,
                  float notchesPerSecond) {
    Control(name, strip, place, icon).wheelNotchesPerSecond = notchesPerSecond;
}

rn::GameObject* MakeMobileInputCanvas() {
    rn::GameObject* root = rn::GameObject::Create("MobileInputCanvas");
    // Switched off before any component is added and returned that way, so HudOrientation has its
    // fields before it can run. Whoever uses the template has to switch the canvas on.
    root->SetActive(false);
    rn::RequireRectTransform(*root);
    rn::Canvas& canvas = root->AddComponent<rn::Canvas>();
    canvas.SetSortingOrder(kControlsSortingOrder);

    rn::GameObject& strip = Stretched("Controls", root->transform());
    rn::RectTransform& stripLayout = rn::RequireRectTransform(strip);
    // Anchored to both bottom corners, the strip takes its parent's full width, so a width delta
    // of 0 means no change to it. With the pivot on the bottom edge, the shifts below move that
    // edge.
    stripLayout.SetAnchors(kBottomLeft, kBottomRight);
    stripLayout.SetPivot({0.5f, 0.0f});
    stripLayout.SetSizeDelta({0.0f, kStripHeight});
    rn::Transform& controls = strip.transform();

    const glm::vec2 turn(kTurnSize);
    HoldControl("TurnLeft", controls, At(kBottomLeft, {kEdgeMargin, kEdgeMargin}, turn),
                ControlIcons::TurnLeft(), "dpad/left");
    // Starts at 40 + 170 + 30 = 240, which leaves a gap of 30 beside TurnLeft.
    HoldControl("TurnRight", controls, At(kBottomLeft, {kEdgeMargin + kTurnSize + 30.0f, kEdgeMargin}, turn),
                ControlIcons::TurnRight(), "dpad/right");
    HoldControl("Action", controls, At(kBottomRight, {-kEdgeMargin, kEdgeMargin}, glm::vec2(kActionSize)),
                ControlIcons::Action(), "buttonNorth")
        .mouseClickIsAction = true;
    // Comes to -(40 + 230 + 30) = -300, just left of the action button. ZoomIn sits at height 40 +
    // 110 + 10 = 160 and ends at 270, level with the action button's top.
    const float zoomX = -(kEdgeMargin + kActionSize + 30.0f);
    WheelControl("ZoomIn", controls,
                 At(kBottomRight, {zoomX, kEdgeMargin + kZoomSize + 10.0f}, glm::vec2(kZoomSize)),
                 ControlIcons::ZoomIn(), kZoomNotchesPerSecond);
    WheelControl("ZoomOut", controls, At(kBottomRight, {zoomX, kEdgeMargin}, glm::vec2(kZoomSize)),
                 ControlIcons::ZoomOut(), -kZoomNotchesPerSecond);

    HudOrientation& orientation = root->AddComponent<HudOrientation>();
    orientation.canvases = {&canvas};
    orientation.portraitReference = kPortraitReference;
    orientation.shifts = {{&stripLayout, kStripLandscape, kStripPortrait}};
    return root;
}

}  // namespace

// Returns the function itself, not its result, so no canvas exists until the template is used.
rn::Template MobileInputCanvasTemplate() {
    return MakeMobileInputCanvas;
}

DeviceDetector& BuildDeviceLayout(rn::Transform& hud, rn::Button& pauseButton) {
    // The pause button must already have its final place: its position and height are read once,
    // here, and the exit button is put on the same spot, 260 wide.
    rn::RectTransform* pausePlace = pauseButton.GetComponent<rn::RectTransform>();
    rn::Button& exit =
        SymbolPlateButton("TrainingExit", hud,
                          At(kTopRight, pausePlace->anchoredPosition(), {260.0f, pausePlace->sizeDelta().y}),
                          HudIcons::Exit(), "Exit", kWarn);
    rn::GameObject* holder = rn::GameObject::Create("DeviceDetector");
    // The detector's fields are set while its object is dormant; SetActive comes last so that it
    // does not start without them.
    DeviceDetector& detector = Dormant<DeviceDetector>(*holder);
    detector.mobileInputCanvasTemplate = MobileInputCanvasTemplate();
    detector.exit = &exit;
    detector.pause = &pauseButton;
    holder->SetActive(true);
    return detector;
}
