#include "game/hud/PromptContainer.h"

std::shared_ptr<const PromptContainer> ShippedPromptContainer() {
    static const auto container = std::make_shared<const PromptContainer>(PromptContainer{{
        "Put the ninja on the yellow spot",
        "Turn the camera",
        "Zoom in or out",
        "Turn the ninja: the line shows the dash",
        "Dash into the guard",
        "Bounce off the wall to reach him",
        "Line up both guards: one dash, two down",
        "Pick the kunai and throw it",
        "Smoke hides you: throw it, then strike",
    }});
    return container;
}
