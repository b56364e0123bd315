#pragma once

#include "game/level/LevelData.h"

// The training's lessons, in the order the training teaches them; each has one prompt card.
enum class PromptNumber { Position, Camera, Zoom, Turn, Attack, Ricochet, Hit, Knife, SmokeBomb };

inline constexpr int kPromptCount = kTrainingLessonCount;
