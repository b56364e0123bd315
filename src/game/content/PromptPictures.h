#pragma once

#include <memory>
#include <vector>

namespace rn {
class Texture;
}

// The training prompts' pictures, one per prompt in PromptNumber order: place the ninja on the
// spot, turn the camera, zoom, turn the ninja, dash into a guard, ricochet, two guards in one dash,
// throw the kunai, the smoke bomb. Drawn by code,
// once: a mouse and keys for the desktop, a hand and the on-screen buttons for touch screens.
namespace PromptPictures {

const std::vector<std::shared_ptr<rn::Texture>>& ForMouseAndKeyboard();
const std::vector<std::shared_ptr<rn::Texture>>& ForTouch();

}  // namespace PromptPictures
