#pragma once

#include <memory>

namespace rn {
class Texture;
}

// The picture desktops show for the game: the ninja's masked head over a ricochet's bent line.
std::shared_ptr<rn::Texture> AppIcon(int size);
