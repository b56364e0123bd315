#include "game/menu/RewardFlight.h"

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/EventSender.h"
#include "game/menu/IconsPosition.h"

namespace {

// The middle of an interface object, in screen pixels on a screen canvas. The layout is brought up
// to date first, as the window may have changed size since it was last drawn.
glm::vec2 ScreenPosition(rn::GameObject& object) {
    if (rn::RectTransform* rect = object.GetComponent<rn::RectTransform>()) {
        rect->SyncWithAncestors();
        return rect->WorldRect().center();
    }
    const glm::vec3 position = object.transform().position();
    return {position.x, position.y};
}

}  // namespace

void FlyRewardIcons(IconTipe kind, int count, rn::GameObject& from) {
    const IconsPosition* targets = IconsPosition::instance.Get();
    rn::GameObject* counter =
        targets ? (kind == IconTipe::Gem ? targets->gemPos : targets->coinPos).Get() : nullptr;
    if (!counter) {
        rn::LogWarning("FlyRewardIcons: no counter to fly the reward to; it is paid without icons");
        return;
    }
    EventSender::spawnIcons.Raise(kind, count, ScreenPosition(from), ScreenPosition(*counter));
}
