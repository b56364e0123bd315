#pragma once

#include <memory>

#include "engine/core/GameObject.h"

namespace rn {
class Canvas;
class Transform;
}  // namespace rn
struct GameFieldContainer;

// The level selection on the start tab's page: a panel with the training button and a window onto
// the grid of level buttons, which the triggers, the mouse wheel and a drag scroll. For a scene
// being built (its components wake when the build ends).
void BuildLevelPage(rn::Transform& page, rn::Canvas& pageCanvas,
                    std::shared_ptr<const GameFieldContainer> fields);

// One level button: a plate with the level's number, three stars and a lock, as the level list
// instantiates it. It carries a canvas of its own so that the list's window can switch it off.
rn::GameObject* MakeLevelButton();
