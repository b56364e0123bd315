/*
 * Plays a spirit's whole life from Start: three tweens stretch, raise and fade the sprite side by
 * side while the death sound plays. They share kDuration and so end together, and the end of the
 * fade destroys the object.
 */
#include "game/enemies/EnemyDieSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/SoundsContainer.h"

namespace {

constexpr float kDuration = 2.0f;
constexpr float kStretch = 2.0f;
constexpr float kRiseTo = 5.0f;
constexpr float kVolume = 0.15f;

}  // namespace

void EnemyDieSound::Start() {
    rn::Transform& soul = soulTransform->transform();
    rn::Tweens::Scale(soul, rn::Axis::Y, kStretch, kDuration);
    rn::Tweens::Move(soul, rn::Axis::Y, kRiseTo, kDuration).SetEase(easeType);

    auto* sprite = soulTransform->GetComponent<rn::SpriteRenderer>();
    const rn::Ref<rn::GameObject> spirit(&gameObject());
    // Only alpha changes: each step reads the current colour, replaces w and writes it back, so
    // the sprite keeps its tint on the way to 0.
    rn::Tweens::To([sprite] { return sprite->color().w; },
                   [sprite](float alpha) {
                       glm::vec4 color = sprite->color();
                       color.w = alpha;
                       sprite->SetColor(color);
                   },
                   0.0f, kDuration)
        .SetEase(easeType)
        .SetTarget(*sprite)
        .OnComplete([spirit] { rn::Destroy(spirit.Get()); });

    sfxAudio->SetPitch(1.0f);
    sfxAudio->SetVolume(kVolume);
    if (!sfxAudio->isPlaying()) {
        sfxAudio->PlayOneShot(sounds->enemyDie);
    }
}
