#pragma once

#include "engine/core/GameObject.h"

// A dropped smoke bomb: a lasting cloud and, above it, the countdown of the time it hides the ninja.
rn::Template SmokeBombTemplate();
