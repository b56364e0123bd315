#pragma once

#include "engine/core/GameObject.h"

// The sound dispatcher with its five sources (each on a child named after it), the synthesized
// sound set and the M key's mute switch.
rn::Template SoundManagerTemplate();
