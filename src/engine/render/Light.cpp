/*
 * Reads the light list straight from the shared registry, without filtering by type.
 */
#include "engine/render/Light.h"

#include "engine/render/Registry.h"

namespace rn {

const std::vector<Light*>& Light::activeLights() {
    return Registry<Light>::items();
}

}  // namespace rn
