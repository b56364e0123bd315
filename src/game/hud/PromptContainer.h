#pragma once

#include <memory>
#include <string>
#include <vector>

// The training prompts' texts, in prompt order, as a data asset that the level's environment holds.
// The prompts on the field speak through their pictures; the texts say in words what each asks.
struct PromptContainer {
    std::vector<std::string> promptText;
};

// The texts the game ships with.
std::shared_ptr<const PromptContainer> ShippedPromptContainer();
