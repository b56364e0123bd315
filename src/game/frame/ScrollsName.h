#pragma once

// The seven scrolls; the save record stores the number, so the order is fixed.
enum class ScrollsName { Speed, Length, StealthDistance, Attack, Reflections, Knife, SmokeBomb };
