#include "engine/render/Light.h"

#include "engine/render/Registry.h"

namespace rn {

const std::vector<Light*>& Light::activeLights() {
    return Registry<Light>::items();
}

Light::~Light() {
    Registry<Light>::Remove(this);
}

void Light::OnEnable() {
    Registry<Light>::Add(this);
}

void Light::OnDisable() {
    Registry<Light>::Remove(this);
}

}  // namespace rn
