#include "game/scenes/GroundMarks.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureBuilder.h"
#include "game/content/EffectArt.h"
#include "game/enemies/SightZone.h"

namespace {

// Just over the ground so the marks never flicker against it; the sight drawn over the shadow.
constexpr float kShadowLift = 0.02f;
constexpr float kZoneLift = 0.03f;
constexpr glm::vec4 kShadowColor{0.0f, 0.0f, 0.0f, 0.6f};
constexpr glm::vec4 kZoneColor{1.0f, 0.3f, 0.18f, 0.55f};
constexpr int kShadowOrder = -2;
constexpr int kZoneOrder = -1;

const std::shared_ptr<rn::Texture>& ShadowTexture() {
    static const std::shared_ptr<rn::Texture> texture = rn::TextureBuilder::SoftCircle(64, 0.3f);
    return texture;
}

rn::SpriteRenderer& GroundSprite(const char* name, rn::GameObject& parent, float lift) {
    rn::GameObject* mark = rn::GameObject::Create(name, &parent.transform());
    mark->SetLayer(parent.layer());
    mark->transform().SetLocalPosition({0.0f, lift, 0.0f});
    mark->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    auto& sprite = mark->AddComponent<rn::SpriteRenderer>();
    sprite.SetBillboard(false);
    return sprite;
}

}  // namespace

void AddBlobShadow(rn::GameObject& character, float radius) {
    rn::SpriteRenderer& shadow = GroundSprite("BlobShadow", character, kShadowLift);
    shadow.SetSprite(ShadowTexture());
    shadow.SetColor(kShadowColor);
    shadow.SetSize(glm::vec2(2.0f * radius));
    shadow.SetSortingOrder(kShadowOrder);
}

void AddSightZone(rn::GameObject& guard, rn::SphereCollider& sight, EnemyController& controller) {
    rn::SpriteRenderer& disc = GroundSprite("SightZone", guard, kZoneLift);
    disc.SetSprite(EffectArt::SightZone());
    disc.SetColor(kZoneColor);
    disc.SetSortingOrder(kZoneOrder);
    auto& zone = disc.gameObject().AddComponent<SightZone>();
    zone.sight = &sight;
    zone.enemyController = &controller;
    zone.zone = &disc;
}
