#include "game/scenes/SmokeBombTemplate.h"

#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/HudIcons.h"
#include "game/player/SmokeBomb.h"
#include "game/scenes/UiParts.h"

namespace {

// Tuning of the smoke's look.
constexpr glm::vec3 kCountdownOffset{0.0f, 2.6f, 0.0f};
constexpr glm::vec2 kCountdownSize{0.8f, 0.8f};  // world units
constexpr glm::vec4 kCountdownColor{1.0f, 1.0f, 1.0f, 0.9f};

rn::Image& Countdown(rn::Transform& parent) {
    rn::GameObject* canvasObject = rn::GameObject::Create("Countdown", &parent);
    canvasObject->transform().SetLocalPosition(kCountdownOffset);
    rn::RequireRectTransform(*canvasObject).SetSizeDelta(kCountdownSize);
    canvasObject->AddComponent<rn::Canvas>().SetRenderMode(rn::RenderMode::WorldSpace);

    rn::Image& icon = UiParts::Stretched("BombIcon", canvasObject->transform()).AddComponent<rn::Image>();
    icon.SetSprite(HudIcons::Ability(AbilityTipe::SmokeBomb));
    icon.SetColor(kCountdownColor);
    icon.SetType(rn::Image::Type::Filled);
    icon.SetFillMethod(rn::FillMethod::Radial360);
    icon.SetFillAmount(1.0f);
    icon.SetRaycastTarget(false);
    return icon;
}

}  // namespace

rn::Template SmokeBombTemplate() {
    return [] {
        rn::GameObject* bomb = rn::GameObject::Create("SmokeBomb");
        bomb->AddComponent<rn::ParticleSystem>(rn::ParticlePresets::SmokeCloud());
        rn::Image& icon = Countdown(bomb->transform());
        bomb->AddComponent<SmokeBomb>().bombIcon = &icon;
        return bomb;
    };
}
