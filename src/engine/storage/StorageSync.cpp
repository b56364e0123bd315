/*
 * Starts the page's `storeFiles` in browser builds; elsewhere it does nothing.
 */
#include "engine/storage/StorageSync.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace rn {

#if defined(__EMSCRIPTEN__)

void PersistWrittenFiles() {
    EM_ASM(Module.storeFiles());
}

#else

void PersistWrittenFiles() {}

#endif

}  // namespace rn
