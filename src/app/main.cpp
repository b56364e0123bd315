#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "GameLoop.h"
#include "GameStart.h"
#include "ProgramStart.h"
#include "RunSetup.h"
#include "SdlStart.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/DurableWrite.h"
#include "engine/storage/SettingsStore.h"
#include "game/content/ContentFolder.h"
#include "game/scenes/LevelCheck.h"
#include "game/content/SoundExport.h"
#include "game/replay/InputRecorder.h"
#include "game/replay/PlayScriptParser.h"
#include "game/replay/PlayScriptWriter.h"
#include "game/replay/ScriptRunner.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveObjectJson.h"

namespace {

constexpr int kRefused = 2;
constexpr int kDataFolderInUse = 3;

int Refuse(const std::string& problem, int code = kRefused) {
    std::fprintf(stderr, "ricochet-ninja: %s\n", problem.c_str());
    return code;
}

// The stored record as the recording starts, so the replay starts from the same progress.
std::optional<SaveObject> StoredRecord() {
    const rn::SettingsStore& store = rn::SettingsStore::Current();
    if (!store.HasKey(SaveManager::key)) {
        return std::nullopt;
    }
    std::vector<std::string> problems;
    // The parse problems are dropped: a stored record that cannot be read counts as no record, and
    // the recording goes on without one.
    return SaveObjectFromJson(store.GetString(SaveManager::key), problems);
}

// The script is taken by value because the recorded steps are filled in here, just before writing.
bool WriteRecording(const rn::Options& options, PlayScript script, const InputRecorder& recorder) {
    script.steps = recorder.Steps();
    std::string error;
    if (!rn::WriteFileDurably(*options.record, PlayScriptText(script), error)) {
        rn::LogError("cannot write the recording: " + error);
        return false;
    }
    rn::Log("recording written to " + options.record->string());
    return true;
}

int Run(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const rn::ParseResult parsed = rn::ParseCommandLine(arguments);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "ricochet-ninja: %s\n%s", parsed.error.c_str(), rn::Usage().c_str());
        return 2;
    }
    rn::Options options = parsed.options;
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
    if (options.exportSounds) {
        return ExportSoundSet(*options.exportSounds) ? 0 : 1;
    }

    std::optional<PlayScript> script;
    if (options.replay) {
        ScriptLoad load = LoadPlayScriptFile(*options.replay);
        if (!load.script) {
            for (const std::string& error : load.errors) {
                std::fprintf(stderr, "ricochet-ninja: %s\n", error.c_str());
            }
            return 2;
        }
        script = std::move(load.script);
    }
    // A replayed or made-up start must leave the player's own progress alone.
    std::optional<rn::ScratchFolder> scratch;
    if ((options.replay || options.saveFile) && !options.dataDirChosen) {
        options.dataDir = scratch.emplace().path();
        if (options.dataDir.empty()) {
            return Refuse("cannot make a scratch data folder for the run: " + scratch->error());
        }
    }
    if (options.dataDir.empty()) {
        return Refuse(
            "no data folder: XDG_DATA_HOME is not an absolute path, HOME is not set and the user has no home "
            "folder; give one with --data-dir");
    }
    std::string error;
    const std::optional<rn::GameStart> start = rn::GameStartFrom(options, script ? &*script : nullptr, error);
    if (!start) {
        return Refuse(error);
    }
    // Taken once the run is known to start, so a refused one leaves the folder untouched.
    std::optional<rn::DataFolderLock> folderLock;
    switch (rn::DataFolderLock::Take(options.dataDir, folderLock, error)) {
        case rn::DataFolderLock::Outcome::Taken:
            rn::RemoveLeftoverTemporaries(options.dataDir / rn::SettingsStore::kFileName);
            break;
        case rn::DataFolderLock::Outcome::HeldByAnother:
            return Refuse(error, kDataFolderInUse);
        case rn::DataFolderLock::Outcome::Failed:
            // A folder that cannot take the lock file cannot take a save either; the saves say so.
            rn::LogWarning(error + "; running without the lock that keeps a second game off the folder");
            break;
    }

    std::unique_ptr<ScriptRunner> runner;
    rn::LoopDrivers drivers;
    if (script) {
        // Made first, so the script hears every log line and event of the run.
        runner = std::make_unique<ScriptRunner>();
        runner->Append(script->steps);
        runner->KeepOnlyEventsTheStepsName();
        drivers.script = runner.get();
        drivers.screen = script->screen.value_or(drivers.screen);
    }
    // The command line wins over the script, as for the level and the seed.
    drivers.screen = options.window.value_or(drivers.screen);
    rn::SetLogFolder(options.dataDir);
    rn::Log("Ricochet Ninja " RN_VERSION " starting; data folder " + options.dataDir.string());
    rn::StartSdlBeforeAnyThread(options.headless);
    rn::PrepareProgram();  // the sound synthesis threads start here
    rn::StartGame(*start);

    std::unique_ptr<InputRecorder> recorder;
    PlayScript recording;
    if (options.record) {
        recorder = std::make_unique<InputRecorder>();
        drivers.recorder = recorder.get();
        recording.level = options.level ? rn::ShippedLevelName(*options.level) : std::nullopt;
        if (options.level && !recording.level) {
            rn::LogWarning("the recording cannot name " + options.level->string() +
                           " (not a shipped level): replay it with --level");
        }
        recording.seed = start->seed;
        // The day the recording began, so its replay sees the same daily bonus and tasks.
        recording.clock = start->clock ? start->clock : GameClock::Current().Now();
        recording.save = StoredRecord();
    }

    const rn::LoopResult result = rn::RunGameLoop(options, drivers);
    if (result.framesGoOn) {
        // The page's frames use them from now on.
        static_cast<void>(runner.release());
        static_cast<void>(recorder.release());
        return 0;
    }
    int code = result.exitCode;
    if (recorder) {
        recording.screen = result.screen;
        if (!WriteRecording(options, std::move(recording), *recorder)) {
            code = 1;
        }
    }
    if (options.dumpSave) {
        const rn::SettingsStore& store = rn::SettingsStore::Current();
        std::printf("%s\n",
                    store.HasKey(SaveManager::key) ? store.GetString(SaveManager::key).c_str() : "null");
    }
    if (runner) {
        const RunSummary summary = runner->Summary(result.frames);
        std::printf("%s\n", RunSummaryLine(summary).c_str());
        if (!summary.failed.empty() && code == 0) {
            code = 1;
        }
    }
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    // The last word on what nothing below foresaw (a folder gone from under the game, a system
    // call refused): a message naming it and a failure code, not an abort.
    try {
        return Run(argc, argv);
    } catch (const std::exception& problem) {
        std::fprintf(stderr, "ricochet-ninja: %s\n", problem.what());
        return 1;
    }
}
