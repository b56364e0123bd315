#pragma once

// Kinds of flying reward icon.
enum class IconTipe { Gem, Coin };
