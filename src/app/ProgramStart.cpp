/*
 * Fixes the allocator's mapping threshold before the sound work begins.
 */
#include "ProgramStart.h"

#include <malloc.h>

#include "game/content/SoundsContainer.h"

namespace rn {

void PrepareProgram() {
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    SoundsContainer::Prepare();
}

}  // namespace rn
