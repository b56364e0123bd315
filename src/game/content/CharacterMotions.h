#pragma once

#include <memory>
#include <string>

namespace rn {
struct AnimatorController;
}

// How the characters move, as animator data: every pose, swing and timing in one place.

// The ninja: bool parameters "menu", "move", "dust", "fail", "shock", triggers "atc", "win", all
// played on the child named `bone` (the one carrying the look).
std::shared_ptr<const rn::AnimatorController> NinjaMotions(const std::string& bone);

// A guard: bool parameters "run", "walk", "shock", trigger "die".
std::shared_ptr<const rn::AnimatorController> GuardMotions(const std::string& bone);
