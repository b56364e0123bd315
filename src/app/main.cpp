#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "GameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/SettingsStore.h"
#include "game/content/ContentFolder.h"
#include "game/content/LevelCheck.h"
#include "game/scenes/GameScenes.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const rn::ParseResult parsed = rn::ParseCommandLine(arguments);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "ricochet-ninja: %s\n%s", parsed.error.c_str(), rn::Usage().c_str());
        return 2;
    }
    const rn::Options& options = parsed.options;
    if (options.help) {
        std::fputs(rn::Usage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("ricochet-ninja %s\n", RN_VERSION);
        return 0;
    }
    if (options.checkLevels) {
        return CheckLevels(ContentFolder() / "levels", std::cout) ? 0 : 1;
    }
    rn::SetLogFolder(options.dataDir);
    rn::Log("Ricochet Ninja " RN_VERSION " starting; data folder " + options.dataDir.string());
    rn::SettingsStore::OpenCurrent(options.dataDir);
    RegisterGameScenes();
    rn::SceneManager::LoadScene("LoadingScene");
    return rn::RunGameLoop(options);
}
