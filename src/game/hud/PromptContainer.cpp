/*
 * Builds the six training texts once, on the first call, and hands every caller the same read-only
 * container; a text's position equals its PromptNumber value.
 */
#include "game/hud/PromptContainer.h"

std::shared_ptr<const PromptContainer> ShippedPromptContainer() {
    static const auto container = std::make_shared<const PromptContainer>(PromptContainer{{
        "Move the pointer onto the yellow spot and press to put the ninja there",
        "Turn or zoom the camera",
        "Turn the ninja towards the next sign",
        "Press to dash along the line",
        "Dash into the guard to strike him down",
        "Choose the kunai and throw it at the last guard",
    }});
    return container;
}
