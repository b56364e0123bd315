/*
 * Counts calls of Physics::Raycast by standing between the callers and the real function, to which
 * it passes the arguments and whose answer it returns unchanged. The count only grows, so a caller
 * compares two readings.
 */
#include "RaycastCounter.h"

#include <cstdint>

#include "engine/physics/Physics.h"

namespace {

std::size_t casts = 0;

}  // namespace

// The linker sends every call of rn::Physics::Raycast from other objects here (--wrap), and
// the original under the __real_ name.
extern "C" bool __real__ZN2rn7Physics7RaycastERKNS_3RayERNS_10RaycastHitEfj(const rn::Ray& ray,
                                                                            rn::RaycastHit& hit,
                                                                            float maxDistance,
                                                                            std::uint32_t layerMask);

// The linker matches by symbol name, so this name and the __real_ one must spell the mangled
// signature exactly. If a parameter's type changes, both have to change with it.
extern "C" bool __wrap__ZN2rn7Physics7RaycastERKNS_3RayERNS_10RaycastHitEfj(const rn::Ray& ray,
                                                                            rn::RaycastHit& hit,
                                                                            float maxDistance,
                                                                            std::uint32_t layerMask) {
    ++casts;
    return __real__ZN2rn7Physics7RaycastERKNS_3RayERNS_10RaycastHitEfj(ray, hit, maxDistance, layerMask);
}

namespace rn::bench {

std::size_t RaycastCount() {
    return casts;
}

}  // namespace rn::bench
