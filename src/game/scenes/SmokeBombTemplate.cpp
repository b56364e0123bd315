/*
 * Makes the smoke bomb object: a particle cloud, with a countdown on a world-space canvas floating
 * above it. MakeCountdown builds the canvas as a child of the bomb and returns its icon and text,
 * which the factory then hands to the SmokeBomb component on the root. The canvas carries a
 * component of its own for facing the camera, apart from the bomb's logic.
 */
#include "game/scenes/SmokeBombTemplate.h"

#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/camera/RotateCanvasTowardsCamera.h"
#include "game/content/HudIcons.h"
#include "game/player/SmokeBomb.h"
#include "game/scenes/UiParts.h"

namespace {

// Tuning of the smoke's look.
constexpr glm::vec3 kCountdownOffset{0.0f, 2.6f, 0.0f};
constexpr glm::vec2 kCountdownSize{1.0f, 1.0f};  // world units
// The canvas is laid out in finer units than the world's, so its figure's glyphs are drawn sharp.
constexpr float kCanvasUnitsPerWorldUnit = 100.0f;
// At 100 canvas units to the world unit, this makes the figure 0.55 world units in size.
constexpr float kSecondsFontSize = 55.0f;  // canvas units
constexpr glm::vec4 kCountdownColor{1.0f, 1.0f, 1.0f, 0.9f};

// Plain pointers to components owned by the canvas's child objects; they must not outlive the
// bomb.
struct Countdown {
    rn::Image* icon;
    rn::Text* seconds;
};

Countdown MakeCountdown(rn::Transform& parent) {
    rn::GameObject* canvasObject = rn::GameObject::Create("Countdown", &parent);
    canvasObject->transform().SetLocalPosition(kCountdownOffset);
    // Size and scale cancel out: 1 x 100 = 100 canvas units, shrunk by 1/100, is again one world
    // unit. Changing one without the other resizes the countdown in the world.
    rn::RequireRectTransform(*canvasObject).SetSizeDelta(kCountdownSize * kCanvasUnitsPerWorldUnit);
    canvasObject->transform().SetLocalScale(glm::vec3(1.0f / kCanvasUnitsPerWorldUnit));
    canvasObject->AddComponent<rn::Canvas>().SetRenderMode(rn::RenderMode::WorldSpace);
    canvasObject->AddComponent<RotateCanvasTowardsCamera>();

    rn::Image& icon = UiParts::Stretched("BombIcon", canvasObject->transform()).AddComponent<rn::Image>();
    icon.SetSprite(HudIcons::Ability(AbilityTipe::SmokeBomb));
    icon.SetColor(kCountdownColor);
    // Filled drawing lets the icon be uncovered or hidden as a sector of a circle through its fill
    // amount, which starts at 1, the whole picture.
    icon.SetType(rn::Image::Type::Filled);
    icon.SetFillMethod(rn::FillMethod::Radial360);
    icon.SetFillAmount(1.0f);
    icon.SetRaycastTarget(false);
    rn::Text& seconds = UiParts::Label(UiParts::Stretched("SecondsLeft", canvasObject->transform()),
                                       kSecondsFontSize, rn::TextAnchor::MiddleCenter, true);
    return {&icon, &seconds};
}

}  // namespace

rn::Template SmokeBombTemplate() {
    return [] {
        rn::GameObject* bomb = rn::GameObject::Create("SmokeBomb");
        bomb->AddComponent<rn::ParticleSystem>(rn::ParticlePresets::SmokeCloud());
        const Countdown countdown = MakeCountdown(bomb->transform());
        auto& smoke = bomb->AddComponent<SmokeBomb>();
        smoke.bombIcon = countdown.icon;
        smoke.secondsLeft = countdown.seconds;
        return bomb;
    };
}
