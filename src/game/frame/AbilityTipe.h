#pragma once

// The abilities the ninja can have selected.
enum class AbilityTipe { Attack, Knife, SmokeBomb };
