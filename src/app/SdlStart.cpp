#include "SdlStart.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"

namespace rn {

void StartSdlBeforeAnyThread(bool headless) {
    if (headless) {
        return;
    }
    // The window starts video again later; SDL counts the starts, so this one keeps it up until
    // SDL_Quit at the end of the run.
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        LogWarning(std::string("no game controller support: ") + SDL_GetError());
    }
}

}  // namespace rn
