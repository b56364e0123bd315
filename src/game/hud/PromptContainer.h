#pragma once

#include <memory>
#include <string>
#include <vector>

// The training prompts' texts, in prompt order, as a data asset that the level's environment holds.
// Each is the one line under its card's picture, saying in words what the lesson asks.
struct PromptContainer {
    std::vector<std::string> promptText;
};

// The texts the game ships with.
std::shared_ptr<const PromptContainer> ShippedPromptContainer();
