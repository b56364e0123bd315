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
#include "engine/core/Log.h"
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

int Refuse(const std::string& problem) {
    std::fprintf(stderr, "ricochet-ninja: %s\n", problem.c_str());
    return 2;
}

// The stored record as the recording starts, so the replay starts from the same progress.
std::optional<SaveObject> StoredRecord() {
    const rn::SettingsStore& store = rn::SettingsStore::Current();
    if (!store.HasKey(SaveManager::key)) {
        return std::nullopt;
    }
    std::vector<std::string> problems;
    return SaveObjectFromJson(store.GetString(SaveManager::key), problems);
}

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

}  // namespace

int main(int argc, char** argv) {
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
            return Refuse("cannot make a scratch data folder for the run");
        }
    }
    std::string error;
    const std::optional<rn::GameStart> start = rn::GameStartFrom(options, script ? &*script : nullptr, error);
    if (!start) {
        return Refuse(error);
    }

    std::unique_ptr<ScriptRunner> runner;
    rn::LoopDrivers drivers;
    if (script) {
        // Made first, so the script hears every log line and event of the run.
        runner = std::make_unique<ScriptRunner>();
        runner->Append(script->steps);
        drivers.script = runner.get();
        drivers.screen = script->screen.value_or(drivers.screen);
    }
    rn::PrepareProgram();
    rn::SetLogFolder(options.dataDir);
    rn::Log("Ricochet Ninja " RN_VERSION " starting; data folder " + options.dataDir.string());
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
