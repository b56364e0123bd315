/*
 * Answers spawnIcons with a burst of reward icons: they are made in a ring around the start
 * position, then each flies to the end position after its own short delay and destroys itself on
 * arrival. `list` holds the burst only between these two steps and is empty again when SpawnIcons
 * returns.
 */
#include "game/menu/IconsSpownAndAnimation.h"

#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/Tweens.h"
#include "game/frame/EventSender.h"
#include "game/menu/SceneInstance.h"

void IconsSpownAndAnimation::Awake() {
    ClaimSceneInstance(*this, instance);
}

void IconsSpownAndAnimation::OnEnable() {
    subscriptions_.Connect(EventSender::spawnIcons, this, &IconsSpownAndAnimation::SpawnIcons);
}

void IconsSpownAndAnimation::OnDisable() {
    subscriptions_.DisconnectAll();
}

void IconsSpownAndAnimation::SpawnIcons(IconTipe iconType, int countReward, glm::vec2 startPosition,
                                        glm::vec2 endPosition) {
    list.clear();
    // Moved before the icons exist, because they become its children and a later move would carry
    // them along.
    transform().SetPosition({startPosition, 0.0f});
    const rn::Template& iconTemplate = iconType == IconTipe::Coin ? coinTemplate : gemTemplate;
    for (int i = 0; i < countReward && iconTemplate; ++i) {
        // Equal steps round the circle: four icons stand at 0, 90, 180 and 270 degrees, each at
        // its own random radius. A count of zero or less never enters the loop, so it is never
        // divided by.
        const float angle =
            static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / static_cast<float>(countReward);
        const float radius = static_cast<float>(rn::Random::Range(70, 99));
        icon = rn::Instantiate(iconTemplate, &transform());
        list.push_back(icon);
        icon->transform().SetPosition(
            {startPosition.x + std::cos(angle) * radius, startPosition.y + std::sin(angle) * radius, 0.0f});
    }
    for (const rn::Ref<rn::GameObject>& flying : list) {
        const float duration = rn::Random::Range(0.25f, 0.5f);
        const float delay = rn::Random::Range(0.1f, 0.3f);
        rn::Tweens::Move(flying->transform(), {endPosition, 0.0f}, duration)
            .SetDelay(delay)
            .SetEase(easeType)
            .OnComplete([flying] {
                // The callback keeps its own reference, as `list` is cleared long before the
                // flight ends; the icon may also have been destroyed in the meantime.
                if (flying) {
                    rn::Destroy(flying.Get());
                }
            });
    }
    EventSender::receiveUISound.Raise(iconType == IconTipe::Gem ? SoundTipe::GemSound : SoundTipe::Coins);
    list.clear();
}
