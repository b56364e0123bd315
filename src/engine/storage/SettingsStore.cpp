/*
 * Keeps string settings in a map that is filled from a JSON file at construction and written back
 * whole by Save. Loading ends in one of three states: usable, unreadable but movable, or not
 * readable at all. Two optional members remember the last two, and Save consults them before it
 * touches the disk. Current and OpenCurrent manage one store shared by the process, without any
 * locking.
 */
#include "engine/storage/SettingsStore.h"

#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/DurableWrite.h"
#include "engine/storage/JsonReader.h"
#include "engine/storage/RegularFile.h"
#include "engine/storage/StorageSync.h"

namespace rn {
namespace {

// A function-local static is created on first use, so it does not depend on the initialization
// order of other globals.
std::unique_ptr<SettingsStore>& CurrentStore() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}

// Relies on dump throwing type_error for invalid UTF-8 under its default error handling; the
// dumped text itself is dropped.
bool IsValidUtf8(const std::string& text) {
    try {
        (void)nlohmann::json(text).dump();
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// A name beside the file that nothing uses yet, so an earlier aside copy is never replaced.
std::filesystem::path FreeAsideName(const std::filesystem::path& file) {
    const std::string base = file.string() + ".corrupt-" + TimeStamp();
    std::filesystem::path candidate = base;
    // symlink_status does not follow links, so even a dangling link counts as taken. Names run
    // base, base-2, base-3 and so on.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(candidate)); ++n) {
        candidate = base + "-" + std::to_string(n);
    }
    return candidate;
}

// Parses the file's text into `values`; returns the problem, or an empty text when it is a store.
std::string ParseSettings(const std::string& text, std::map<std::string, std::string, std::less<>>& values) {
    std::string syntaxError;
    const std::optional<nlohmann::json> document = ParseJson(text, syntaxError);
    if (!document) {
        return "not JSON: " + syntaxError;
    }
    if (!document->is_object()) {
        return std::string("expected a JSON object of texts, found ") + document->type_name();
    }
    // Entries before a bad one are already in `values` when this returns a problem, so the caller
    // has to clear the map.
    for (const auto& [key, value] : document->items()) {
        if (!value.is_string()) {
            return "the value of \"" + key + "\" is " + value.type_name() + ", not a text";
        }
        values.emplace(key, value.get<std::string>());
    }
    return {};
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path folder) : file_(std::move(folder) / kFileName) {
    LoadFile();
}

void SettingsStore::LoadFile() {
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(file_, error))) {
        return;
    }
    const FileRead read = ReadRegularFile(file_, kMaxTextFileBytes);
    if (read.failure == FileReadFailure::CannotOpen || read.failure == FileReadFailure::CannotRead ||
        read.failure == FileReadFailure::NotRegular) {
        // Not the file's fault: moving it would hide a record the player may get back (a file
        // owned by root after one run with sudo), and writing a fresh one beside it would bury it.
        cannotReadReason_ = read.problem;
        LogError("settings file " + file_.string() + " " + read.problem +
                 "; it is left where it is and the game runs without saving");
        return;
    }
    // Without contents the only failure left here is TooLarge, which is treated like text that
    // does not parse: the file is moved aside.
    const std::string problem = read.contents ? ParseSettings(*read.contents, values_) : read.problem;
    if (problem.empty()) {
        return;
    }
    values_.clear();
    // Set before the attempt, because a successful move resets it. If the move fails it stays set
    // and Save tries again.
    unreadableProblem_ = problem;
    MoveUnreadableFileAside(problem);
}

bool SettingsStore::MoveUnreadableFileAside(const std::string& problem) {
    const std::filesystem::path aside = FreeAsideName(file_);
    std::error_code error;
    std::filesystem::rename(file_, aside, error);
    if (error) {
        LogError(
            "settings file " + file_.string() + " is unreadable (" + problem +
            ") and cannot be moved aside to " + aside.string() + " (" + error.message() +
            "); it is left untouched, settings start empty and will not be written until it can be moved");
        return false;
    }
    LogError("settings file " + file_.string() + " is unreadable (" + problem + "); moved it to " +
             aside.string() + " and started with empty settings");
    // Must come after the last use of `problem`: Save passes the text held in this very member,
    // and the reset destroys it.
    unreadableProblem_.reset();
    return true;
}

bool SettingsStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

std::string SettingsStore::GetString(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string() : found->second;
}

bool SettingsStore::SetString(std::string_view key, std::string value) {
    // Checked on entry because dump in Save would throw on such a text, and one bad value would
    // then block saving all the others.
    if (!IsValidUtf8(std::string(key)) || !IsValidUtf8(value)) {
        LogError("settings key \"" + std::string(key) + "\" not set: the text is not valid UTF-8");
        return false;
    }
    values_.insert_or_assign(std::string(key), std::move(value));
    return true;
}

void SettingsStore::DeleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found != values_.end()) {
        values_.erase(found);
    }
}

bool SettingsStore::Save() {
    if (cannotReadReason_) {
        return false;  // said once at the start
    }
    // The old file has to be out of the way before writing, or the new one would replace it. Each
    // attempt picks a fresh aside name.
    if (unreadableProblem_ && !MoveUnreadableFileAside(*unreadableProblem_)) {
        return false;
    }
    // The map is sorted and ordered_json keeps insertion order, so keys are written in sorted
    // order and equal stores give equal files.
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values_) {
        document[key] = value;
    }
    std::string error;
    if (!WriteFileDurably(file_, document.dump(2) + "\n", error)) {
        LogError("settings not saved to " + file_.string() + ": " + error);
        return false;
    }
    // Reached only after the write succeeded.
    PersistWrittenFiles();
    return true;
}

// Creates the store on the first call, which also loads its file. Calling OpenCurrent beforehand
// keeps the default folder from being opened here.
SettingsStore& SettingsStore::Current() {
    auto& store = CurrentStore();
    if (!store) {
        store = std::make_unique<SettingsStore>(DefaultDataFolder());
    }
    return *store;
}

// Replaces the store and drops its unsaved changes. References obtained earlier from Current are
// invalid afterwards.
void SettingsStore::OpenCurrent(const std::filesystem::path& folder) {
    CurrentStore() = std::make_unique<SettingsStore>(folder);
}

}  // namespace rn
