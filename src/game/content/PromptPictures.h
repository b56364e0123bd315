#pragma once

#include <memory>
#include <vector>

namespace rn {
class Texture;
}

// The training prompts' pictures, one per prompt in PromptNumber order: place the ninja on the
// spot, move the camera, turn the ninja, dash, dash into a guard, throw the kunai. Drawn by code,
// once: a mouse and keys for the desktop, a hand and the on-screen buttons for touch screens.
namespace PromptPictures {

const std::vector<std::shared_ptr<rn::Texture>>& ForMouseAndKeyboard();
const std::vector<std::shared_ptr<rn::Texture>>& ForTouch();

}  // namespace PromptPictures
