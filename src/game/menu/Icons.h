#pragma once

#include "engine/ui/Sprite.h"

// The currency pictures that menu rows show beside a reward.
struct Icons {
    rn::Sprite coin;
    rn::Sprite gem;
};
