#pragma once

#include "engine/core/GameObject.h"

// A thrown kunai: a small blade with a trigger, so electric traps notice it on the way.
rn::Template KunaiTemplate();
