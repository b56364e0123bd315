/*
 * Builds the training texts on the first call and hands every caller the same read-only object;
 * reordering the lines would put them under other cards.
 */
#include "game/hud/PromptContainer.h"

std::shared_ptr<const PromptContainer> ShippedPromptContainer() {
    static const auto container = std::make_shared<const PromptContainer>(PromptContainer{{
        "Drop the ninja on the spot",
        "Turn the camera",
        "Zoom in or out",
        "Turn the ninja to aim",
        "Dash into the guard",
        "Bounce off the wall",
        "Two guards, one dash",
        "Throw the kunai",
        "Smoke first, then strike",
    }});
    return container;
}
