/*
 * Counts up from one shared counter, starting at 1, so 0 is not handed out.
 */
#include "engine/render/ResourceId.h"

namespace rn {

std::uint64_t NextResourceId() {
    static std::uint64_t next = 0;
    return ++next;
}

}  // namespace rn
