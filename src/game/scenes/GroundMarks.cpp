/*
 * Makes the flat marks under characters: a soft shadow sprite and the coloured zone of a guard's
 * sight. Each mark is a child object, so it moves and goes with its parent.
 */
#include "game/scenes/GroundMarks.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/GroundZone.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureBuilder.h"
#include "game/enemies/SightZone.h"

namespace {

// Just over the ground so the shadow never flickers against it.
constexpr float kShadowLift = 0.02f;
constexpr glm::vec4 kShadowColor{0.0f, 0.0f, 0.0f, 0.75f};
constexpr glm::vec4 kZoneColor{1.0f, 0.26f, 0.16f, 0.75f};
constexpr int kShadowOrder = -2;

// Built on first use and then shared by every shadow.
const std::shared_ptr<rn::Texture>& ShadowTexture() {
    static const std::shared_ptr<rn::Texture> texture = rn::TextureBuilder::SoftCircle(64, 0.3f);
    return texture;
}

}  // namespace

void AddBlobShadow(rn::GameObject& character, float radius) {
    rn::GameObject* mark = rn::GameObject::Create("BlobShadow", &character.transform());
    mark->SetLayer(character.layer());
    mark->transform().SetLocalPosition({0.0f, kShadowLift, 0.0f});
    // Lays the upright sprite flat on the ground; with billboarding left on it would turn to the
    // camera instead.
    mark->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    auto& shadow = mark->AddComponent<rn::SpriteRenderer>();
    shadow.SetBillboard(false);
    shadow.SetSprite(ShadowTexture());
    shadow.SetColor(kShadowColor);
    // The size is the full width, so a radius of 0.5 gives a sprite of 1 by 1.
    shadow.SetSize(glm::vec2(2.0f * radius));
    shadow.SetSortingOrder(kShadowOrder);
}

void AddSightZone(rn::SphereCollider& sight, EnemyController& controller) {
    rn::GameObject* mark = rn::GameObject::Create("SightZone", &sight.transform());
    mark->transform().SetLocalPosition(sight.center());
    auto& marked = mark->AddComponent<rn::GroundZone>();
    // Position and radius are copied from the collider at this moment; SightZone also gets the
    // collider itself.
    marked.SetColor(kZoneColor);
    marked.SetRadius(sight.radius());
    auto& zone = mark->AddComponent<SightZone>();
    zone.sight = &sight;
    zone.enemyController = &controller;
    zone.zone = &marked;
}
