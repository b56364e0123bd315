#pragma once

// Registers "LoadingScene", "MenuScene" and "GameScene" with build indices 0, 1 and 2.
void RegisterGameScenes();
