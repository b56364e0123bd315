#pragma once

// Commands of the result screen.
enum class UIButtonTipe { Menu, Next, Restart, DobleReward };
