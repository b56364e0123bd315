#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ease.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/frame/EventConnections.h"
#include "game/frame/IconTipe.h"

// Bursts of coin or gem icons: a ring around where a reward was paid that flies to its counter.
class IconsSpownAndAnimation : public rn::Component {
public:
    static inline rn::Ref<IconsSpownAndAnimation> instance;

    // Set with the scene: one flying icon each.
    rn::Template gemTemplate;
    rn::Template coinTemplate;
    rn::Ease easeType = rn::Ease::InOutSine;

    // The burst being launched, and the icon made last.
    std::vector<rn::Ref<rn::GameObject>> list;
    rn::Ref<rn::GameObject> icon;

    // Handler of the hub's spawnIcons. Positions are those of interface objects (screen pixels).
    void SpawnIcons(IconTipe iconType, int countReward, glm::vec2 startPosition, glm::vec2 endPosition);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    EventConnections subscriptions_;
};
