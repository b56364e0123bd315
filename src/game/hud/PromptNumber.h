#pragma once

// The training prompts, in the order the training shows them.
enum class PromptNumber { Position, Camera, Turn, Attack, Hit, Knife };

inline constexpr int kPromptCount = 6;
