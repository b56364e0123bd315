#pragma once

#include "engine/core/GameObject.h"

// The placement pointer: a flat ring-marked disc that the installer tints yellow or red. It has no
// collider, so the placement rays never meet it.
rn::Template PointerTemplate();
