/*
 * Holds a fixed light for each environment and copies a chosen sky's two ambient colours into the
 * global render settings. The sun flag is not applied here, so the caller has to act on it.
 */
#include "game/content/Skies.h"

#include "engine/render/RenderSettings.h"

namespace {

constexpr Sky kDay{true, {0.46f, 0.49f, 0.56f}, {0.30f, 0.27f, 0.24f}};
constexpr Sky kNight{false, {0.26f, 0.30f, 0.48f}, {0.10f, 0.10f, 0.17f}};
// Over the sea the water throws back more light from below.
constexpr Sky kSeaDay{true, {0.46f, 0.50f, 0.58f}, {0.26f, 0.30f, 0.32f}};
constexpr Sky kSeaNight{false, {0.24f, 0.31f, 0.46f}, {0.08f, 0.11f, 0.16f}};

}  // namespace

const Sky& SkyFor(EnvironmentTipe environment) {
    switch (environment) {
        case EnvironmentTipe::Night:
            return kNight;
        case EnvironmentTipe::SeaDay:
            return kSeaDay;
        case EnvironmentTipe::SeaNight:
            return kSeaNight;
        case EnvironmentTipe::Day:
            // Day leaves the switch for the final return, which also catches values outside the
            // enum.
            break;
    }
    return kDay;
}

void ApplyAmbient(const Sky& sky) {
    rn::RenderSettings::ambientSkyColor = sky.ambientAbove;
    rn::RenderSettings::ambientGroundColor = sky.ambientBelow;
}
